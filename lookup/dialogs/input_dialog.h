#pragma once
// CLookupInputDlg, template 159 "入力システム設定": which input method each
// search box of the look-up program switches to. The caller's four texts
// are written only on OK.
#include <string>

#include "platform/dialog_view.h"
#include "platform/input_method.h"
#include "platform/settings_registry.h"

namespace qvt::lookup {

inline constexpr std::size_t kInputTextBytes = 259;
inline constexpr std::string_view kJapaneseTextServices = "JP:Text Services Framework";
inline constexpr std::string_view kKoreanTextServices = "KS:Text Services Framework";
inline constexpr std::string_view kPreloadKey = "Keyboard Layout\\Preload";

struct InputDialogValues {
  std::string korean_selection;  // an input-method file, or the text-service marker
  std::string korean_description;
  std::string japanese_selection;
  std::string japanese_description;
  bool operator==(const InputDialogValues&) const = default;
};

// The text services of a language: their number, and the active one's name.
class TextServicePort {
 public:
  virtual ~TextServicePort() = default;
  virtual int GetTsfName(int language, std::u16string& name) = 0;
};

namespace input_id {
inline constexpr int kJapanese = 1024;
inline constexpr int kKorean = 1007;
}  // namespace input_id

class CLookupInputDlg {
 public:
  CLookupInputDlg(platform::DialogView& view, const platform::InputMethodPort& ime,
                  platform::SettingsRegistry& user_settings, TextServicePort& services, InputDialogValues& values);

  void OnInitDialog();
  bool OnEvent(const platform::DialogEvent& event);
  // "TSF:" + the active name (+ " etc." for more than one), or "" for none.
  std::string GetTextServiceName(int language);
  // The file of the first layout described exactly `text`, or "".
  std::string FindImeFile(std::string_view text) const;

 private:
  void OnChoice(bool korean);

  platform::DialogView& view_;
  const platform::InputMethodPort& ime_;
  platform::SettingsRegistry& settings_;
  TextServicePort& services_;
  InputDialogValues& values_;
  InputDialogValues work_;
  std::vector<platform::InstalledLayout> layouts_;
};

}  // namespace qvt::lookup
