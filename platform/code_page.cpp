#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace qvt::platform {
namespace {

const char* iconv_name(CodePage cp) {
  switch (cp) {
    case CodePage::Cp932: return "CP932";
    case CodePage::Cp949: return "CP949";
    case CodePage::EucKr: return "EUC-KR";
    case CodePage::EucJp: return "EUC-JP";
    case CodePage::Iso2022Jp: return "ISO-2022-JP";
    case CodePage::Utf8: return "UTF-8";
  }
  return "UTF-8";
}

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// Idle iconv descriptors shared by every thread. A descriptor carries shift
// state, so a conversion takes one for itself and gives it back afterwards.
// The pool is an ordinary static, never thread-local: a thread-exit
// destructor inside a library that links this file would keep the library
// mapped after its caller unloads it, and the library's own clean-up at
// process exit would then unload it while it runs.
class DescriptorPool {
 public:
  DescriptorPool() = default;
  DescriptorPool(const DescriptorPool&) = delete;
  DescriptorPool& operator=(const DescriptorPool&) = delete;
  ~DescriptorPool() {
    for (auto& [key, idle] : idle_)
      for (iconv_t cd : idle) iconv_close(cd);
  }

  iconv_t take(CodePage cp, bool to_unicode) {
    {
      std::lock_guard lock(mutex_);
      auto found = idle_.find(key(cp, to_unicode));
      if (found != idle_.end() && !found->second.empty()) {
        iconv_t cd = found->second.back();
        found->second.pop_back();
        return cd;
      }
    }
    return to_unicode ? iconv_open("UTF-16LE", iconv_name(cp)) : iconv_open(iconv_name(cp), "UTF-16LE");
  }

  void give_back(CodePage cp, bool to_unicode, iconv_t cd) noexcept {
    if (cd == kNoDescriptor) return;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    try {
      std::lock_guard lock(mutex_);
      idle_[key(cp, to_unicode)].push_back(cd);
    } catch (...) {
      iconv_close(cd);
    }
  }

 private:
  static std::pair<int, bool> key(CodePage cp, bool to_unicode) { return {static_cast<int>(cp), to_unicode}; }

  std::mutex mutex_;
  std::map<std::pair<int, bool>, std::vector<iconv_t>> idle_;
};

DescriptorPool& pool() {
  static DescriptorPool instance;
  return instance;
}

// A descriptor from the pool for one conversion.
class Descriptor {
 public:
  Descriptor(CodePage cp, bool to_unicode) : cp_(cp), to_unicode_(to_unicode), cd_(pool().take(cp, to_unicode)) {}
  ~Descriptor() { pool().give_back(cp_, to_unicode_, cd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  iconv_t get() const { return cd_; }

 private:
  CodePage cp_;
  bool to_unicode_;
  iconv_t cd_;
};

// Runs iconv over `in`, calling `on_bad(in_left)` on every sequence it cannot
// convert; the callback returns how many input bytes to skip and what to emit.
template <typename OnBad>
std::size_t run(iconv_t cd, std::string_view in, std::string& out, OnBad on_bad) {
  std::size_t bad = 0;
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char buffer[4096];
  while (true) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    std::size_t r = src_left ? iconv(cd, &src, &src_left, &dst, &dst_left)
                             : iconv(cd, nullptr, nullptr, &dst, &dst_left);
    int err = errno;
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r != static_cast<std::size_t>(-1)) {
      if (src_left == 0) break;
      continue;
    }
    if (err == E2BIG) continue;
    // EILSEQ or EINVAL (a sequence cut at the end): substitute and go on.
    auto [skip, emit] = on_bad(std::string_view(src, src_left));
    if (skip > src_left) skip = src_left;
    src += skip;
    src_left -= skip;
    out += emit;
    ++bad;
    if (src_left == 0) {
      dst = buffer;
      dst_left = sizeof buffer;
      iconv(cd, nullptr, nullptr, &dst, &dst_left);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      break;
    }
  }
  return bad;
}

// UTF-16 to UTF-8 as iconv writes it, without a descriptor: every
// translation's output takes this step. A surrogate without its partner
// becomes `default_char`, as a unit iconv refuses does in run().
std::size_t utf16_to_utf8(std::u16string_view text, std::string& out, std::string_view default_char) {
  std::size_t bad = 0;
  // Written through a pointer into room for the longest result (a unit
  // takes at most three bytes, or the default), then cut to what was used.
  const std::size_t start = out.size();
  out.resize(start + text.size() * std::max<std::size_t>(3, default_char.size()));
  char* p = out.data() + start;
  const auto put = [&p](char32_t byte) { *p++ = static_cast<char>(byte); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c < 0x80) {
      put(c);
      continue;
    }
    if (c < 0x800) {
      put(0xC0 | (c >> 6));
      put(0x80 | (c & 0x3F));
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      const bool paired = c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      if (!paired) {
        p = std::copy(default_char.begin(), default_char.end(), p);
        ++bad;
        continue;
      }
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      put(0xF0 | (c >> 18));
      put(0x80 | ((c >> 12) & 0x3F));
    } else {
      put(0xE0 | (c >> 12));
    }
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  return bad;
}

}  // namespace

std::optional<CodePage> code_page_from_number(int number) {
  switch (number) {
    case 932: return CodePage::Cp932;
    case 949: return CodePage::Cp949;
    case 51949: return CodePage::EucKr;
    case 20932:
    case 51932: return CodePage::EucJp;
    case 50220:
    case 50221:
    case 50222: return CodePage::Iso2022Jp;
    case 65001: return CodePage::Utf8;
    default: return std::nullopt;
  }
}

std::string utf16_to_le_bytes(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char16_t c : text) {
    out.push_back(static_cast<char>(c & 0xFF));
    out.push_back(static_cast<char>(c >> 8));
  }
  return out;
}

std::u16string utf16_from_le_bytes(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    out.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                        (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return out;
}

Decoded to_utf16(std::string_view bytes, CodePage from, char16_t replacement) {
  Decoded result;
  std::string raw;
  std::string emit = utf16_to_le_bytes(std::u16string_view(&replacement, 1));
  const Descriptor cd(from, true);
  result.substitutions = run(cd.get(), bytes, raw,
                             [&](std::string_view) { return std::make_pair(std::size_t{1}, emit); });
  if constexpr (std::endian::native == std::endian::little) {
    result.text.resize(raw.size() / 2);
    std::memcpy(result.text.data(), raw.data(), result.text.size() * 2);
  } else {
    result.text = utf16_from_le_bytes(raw);
  }
  return result;
}

Encoded from_utf16(std::u16string_view text, CodePage to, std::string_view default_char) {
  Encoded result;
  if (to == CodePage::Utf8) {
    result.substitutions = utf16_to_utf8(text, result.bytes, default_char);
    return result;
  }
  std::string emit(default_char);
  // iconv reads the text as little-endian bytes: on a little-endian machine
  // those are the text's own.
  std::string copy;
  std::string_view le_bytes;
  if constexpr (std::endian::native == std::endian::little) {
    le_bytes = std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  } else {
    copy = utf16_to_le_bytes(text);
    le_bytes = copy;
  }
  const Descriptor cd(to, false);
  result.substitutions =
      run(cd.get(), le_bytes, result.bytes, [&](std::string_view rest) {
        // Skip a whole surrogate pair when one stands here, else one unit.
        std::size_t skip = 2;
        if (rest.size() >= 4) {
          auto hi = static_cast<unsigned char>(rest[1]);
          auto lo2 = static_cast<unsigned char>(rest[3]);
          if (hi >= 0xD8 && hi <= 0xDB && lo2 >= 0xDC && lo2 <= 0xDF) skip = 4;
        }
        return std::make_pair(skip, emit);
      });
  return result;
}

Encoded convert(std::string_view bytes, CodePage from, CodePage to, std::string_view default_char) {
  Decoded wide = to_utf16(bytes, from);
  Encoded out = from_utf16(wide.text, to, default_char);
  out.substitutions += wide.substitutions;
  return out;
}

bool is_valid_utf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0) return true;
    std::size_t len;
    std::uint32_t cp;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace qvt::platform
