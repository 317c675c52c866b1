// Adding, changing, deleting and reading one word of a user dictionary.
//
// A word whose headword is one character lives twice: in the word files and
// in the character pair. Every change here keeps the two in step: the word
// record is written first and the character record second, and when the
// second write fails the first is undone, so a failure leaves the dictionary
// as it was (as far as the files still take writes).
#include <cstring>

#include "engine/common/char_dic_jk.h"
#include "engine/common/indexed_dic.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/trans_config.h"
#include "engine/jk/user_dic/user_dic_check.h"
#include "engine/jk/user_dic/user_dic_functions.h"
#include "engine/user_dic/slot_functions.h"

namespace qvt::jk {
namespace {

using engine::CharDic_JK;
using engine::DicRecord_JK;
using engine::WordDic_JK;

constexpr int kRefusedEqual = -2;
constexpr int kFileFailure = -3;
constexpr int kDeleteFailure = -4;
constexpr int kCharPairNotOpen = -6;

// Finds the character record mirroring `word`: its number, 0, or an error.
std::int32_t find_char(CharDic_JK& chars, const DicRecord_JK& word) {
  chars.Record() = MirrorCharRecord(word);
  return chars.FindExact();
}

// Appends the mirror of `word` ahead of its headword's records.
std::int32_t insert_char(CharDic_JK& chars, const DicRecord_JK& word) {
  chars.Record() = MirrorCharRecord(word);
  return chars.Insert(engine::kPlaceBefore);
}

std::int32_t insert_word(WordDic_JK& words, const DicRecord_JK& word) {
  words.Record() = word;
  return words.Insert(engine::kPlaceBefore);
}

// -2 when an equal record exists, -3 when the search fails, else 0.
int refuse_equal(WordDic_JK& words, const DicRecord_JK& word) {
  words.Record() = word;
  const std::int32_t rc = words.FindExact();
  return rc > 0 ? kRefusedEqual : rc < 0 ? kFileFailure : 0;
}

int add_word(WordDic_JK& words, const std::string& stem, const DicRecord_JK& word) {
  if (int rc = refuse_equal(words, word); rc != 0) return rc;
  const bool one = IsOneCharacter(word.headword());
  CharDic_JK chars;
  if (one) {
    if (chars.Open(stem) != 0) return kCharPairNotOpen;
    // A character record without its word record means the pair is already
    // out of step; leave it to the recovery rather than add a second one.
    if (find_char(chars, word) != 0) return kFileFailure;
  }
  const std::int32_t number = insert_word(words, word);
  if (number <= 0) return kFileFailure;
  if (one && insert_char(chars, word) <= 0) {
    words.Delete(number);
    return kFileFailure;
  }
  return 0;
}

// A change that keeps the headword: both records are overwritten in place.
int rewrite_word(WordDic_JK& words, const std::string& stem, std::int32_t number, const DicRecord_JK& old_word,
                 const DicRecord_JK& word) {
  const bool one = IsOneCharacter(word.headword());
  CharDic_JK chars;
  std::int32_t char_number = 0;
  if (one) {
    if (chars.Open(stem) != 0) return kCharPairNotOpen;
    char_number = find_char(chars, old_word);
    if (char_number <= 0) return kFileFailure;
  }
  words.Record() = word;
  if (words.Rewrite(number) != 0) return kFileFailure;
  if (one) {
    chars.Record() = MirrorCharRecord(word);
    if (chars.Rewrite(char_number) != 0) {
      words.Record() = old_word;
      words.Rewrite(number);
      return kFileFailure;
    }
  }
  return 0;
}

// A change of the headword. The index keeps the key a record was entered
// with, so the record cannot be overwritten in place: the new word is
// entered afresh and the old one deleted, in both file pairs.
int reenter_word(WordDic_JK& words, const std::string& stem, UserDicEntry_JK& entry, const DicRecord_JK& old_word,
                 const DicRecord_JK& word) {
  const bool new_one = IsOneCharacter(word.headword());
  const bool old_one = IsOneCharacter(old_word.headword());
  CharDic_JK chars;
  std::int32_t old_char = 0;
  if (new_one || old_one) {
    if (chars.Open(stem) != 0) return kCharPairNotOpen;
    if (new_one && find_char(chars, word) != 0) return kFileFailure;
    if (old_one) {
      old_char = find_char(chars, old_word);
      if (old_char < 0) return kFileFailure;
    }
  }

  const std::int32_t number = insert_word(words, word);
  if (number <= 0) return kFileFailure;
  std::int32_t new_char = 0;
  auto undo = [&](bool old_char_deleted) {
    if (old_char_deleted) insert_char(chars, old_word);
    if (new_char > 0) chars.Delete(new_char);
    words.Delete(number);
    return kFileFailure;
  };
  if (new_one) {
    new_char = insert_char(chars, word);
    if (new_char <= 0) {
      new_char = 0;
      return undo(false);
    }
  }
  if (old_char > 0 && chars.Delete(old_char) != 0) return undo(false);
  if (words.Delete(entry.RecordNo) != 0) return undo(old_char > 0);

  entry.RecordNo = number;
  words.Record() = word;
  entry.IndexPos = words.FindExact() == number ? words.EntryPosition() : 0;
  return 0;
}

int change_word(WordDic_JK& words, const std::string& stem, UserDicEntry_JK& entry, const DicRecord_JK& word) {
  if (int rc = refuse_equal(words, word); rc != 0) return rc;
  if (words.LoadRecord(entry.RecordNo) != 0) return kFileFailure;
  const DicRecord_JK old_word = words.Record();
  // Overwriting a deleted record would bring it back without its index
  // entry, its pair bit or the deleted count; it is no word to change.
  if (!old_word.live()) return kFileFailure;
  if (old_word.headword() == word.headword()) return rewrite_word(words, stem, entry.RecordNo, old_word, word);
  return reenter_word(words, stem, entry, old_word, word);
}

int delete_word(WordDic_JK& words, const std::string& stem, std::int32_t number) {
  if (words.LoadRecord(number) != 0) return kFileFailure;
  const DicRecord_JK old_word = words.Record();
  CharDic_JK chars;
  if (chars.Open(stem) != 0) return kCharPairNotOpen;
  // A record deleted before has no character record of its own any more;
  // one equal to it belongs to a word entered again since.
  if (!old_word.live()) return 0;
  int result = 0;
  std::int32_t char_number = 0;
  if (old_word.headword().size() <= 2) {
    char_number = find_char(chars, old_word);
    if (char_number > 0 && chars.Delete(char_number) != 0) return kDeleteFailure;
    if (char_number < 0) result = kFileFailure;
  }
  if (words.Delete(number) != 0) {
    if (char_number > 0) insert_char(chars, old_word);
    return kDeleteFailure;
  }
  return result;
}

int read_word(WordDic_JK& words, const DicLanguage_JK& language, UserDicEntry_JK& entry) {
  if (words.LoadRecord(entry.RecordNo) != 0) return kDeleteFailure;
  FillEntryFromWord(entry, words.Record(), language, EntryFill::kRead);
  return 0;
}

}  // namespace

int UpdateUserDic(const UserDicContext& ctx, const char* path, char slot, UserDicEntry_JK* entry, int op) {
  const int slot_number = UserSlotNumber(slot);
  if (path == nullptr || entry == nullptr || slot_number < 0) return -1;
  SlotLock lock(ctx.engine, slot);
  const std::string& stem = ctx.engine.dic_path_locked(slot_number);
  if (stem.empty() || stem != user_dic::PathArgument(path)) return -1;
  // A dictionary that fails the check is neither read nor written: a word
  // added to it could be lost or never found.
  if (const UserDicVerdict verdict = CheckUserDic(stem, "r+b"); !verdict.ok())
    return verdict.failed == UserDicPart::Chars ? kCharPairNotOpen : -1;
  // A word no look-up would find is refused as a bad entry rather than
  // stored out of reach.
  if ((op == kOpAdd || op == kOpChange) && !IsFindableWord(*entry)) return -1;
  WordDic_JK words;
  if (words.Open(stem, "r+b") != 0) return -1;
  switch (op) {
    case kOpAdd: return add_word(words, stem, WordRecordFromEntry(*entry));
    case kOpChange: return change_word(words, stem, *entry, WordRecordFromEntry(*entry));
    case kOpDelete: return delete_word(words, stem, entry->RecordNo);
    case kOpRead: return read_word(words, ctx.language, *entry);
    default: return 0;
  }
}

}  // namespace qvt::jk
