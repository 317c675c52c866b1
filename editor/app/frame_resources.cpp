/*
 * Holds the fixed tables from which the main frame's toolbar and menu bar are built. Both name
 * commands by number alone, and several numbers, such as 57601 and 32774, occur in both, so a
 * renumbered command has to change in each table and where its handler is registered. No state is
 * kept: the toolbar table is constant and the menu is built anew on each call.
 */
#include "editor/app/frame_resources.h"

#include "editor/app/qvt_app.h"

namespace qvt::editor {

std::span<const ToolbarButton> MainToolbarButtons() {
  // Static, because the returned span only points at the array; a local one would be gone by the
  // time the caller reads it. The span takes its length from the array, so a new row needs no
  // count. Rows with id 0 are separators and have a null label, so test the id before reading the
  // text.
  static constexpr ToolbarButton kButtons[] = {
      {32846, "翻訳方向"},
      {0, nullptr},
      {57600, "新規作成"},
      {57601, "開く"},
      {57603, "上書き保存"},
      {0, nullptr},
      {57636, "検索"},
      {0, nullptr},
      {57635, "切り取り"},
      {57634, "ｺﾋﾟ-"},
      {57637, "貼り付け"},
      {57643, "元に戻す"},
      {0, nullptr},
      {32774, "全文翻訳"},
      {32773, "指定文翻訳"},
      {32793, "翻訳中止"},
      {32921, "一括翻訳"},
      {0, nullptr},
      {32901, "辞書編集"},
      {32853, "訳語選択"},
      {32884, "青葉書房韓日・日韓辞典"},
      {32834, "日韓文字変換"},
      {32939, "原文＋訳文メール転送"},
      {0, nullptr},
      {57667, "ヘルプ"},
  };
  return kButtons;
}

platform::MenuBar MainMenu() {
  using platform::menu_check;
  using platform::menu_command;
  using platform::menu_popup;
  using platform::menu_separator;
  // Built from nested values, so the caller owns the bar and may change it, for instance to fill
  // in recent files. The seven reload items carry the command numbers of kReloadCodes and the two
  // direction items those of kCmdDirectionKJ and kCmdDirectionJK; an item whose number has no
  // handler there would do nothing in FileOpenCommands. The direction items are check items
  // because their update handlers set a check mark.
  return {
      menu_popup("ファイル(&F)", {menu_command("新規作成(&N)", 57600),
                                  menu_command("開く(&O)...\tCtrl+O", 57601),
                                  menu_command("上書き保存(&S)", 57603),
                                  menu_command("名前を付けて保存(&A)...", 57604),
                                  menu_popup("再読込み(コード指定)", {menu_command("日本語（シフト JIS）", 32888),
                                                                      menu_command("日本語(Unicode）", 32895),
                                                                      menu_command("日本語（UTF-8）", 32896),
                                                                      menu_command("韓国語(KS)", 32855),
                                                                      menu_command("韓国語(Hanquill)", 32885),
                                                                      menu_command("韓国語(Unicode）", 32889),
                                                                      menu_command("韓国語（UTF-8）", 32891)}),
                                  menu_separator(), menu_command(kNoRecentFilesText, kCmdFirstRecentFile),
                                  menu_separator(), menu_command("終了(&X)", 57665)}),
      menu_popup("翻訳", {menu_command("全文翻訳", 32774), menu_command("指定文翻訳\tCtrl+T", 32773),
                          menu_command("翻訳中止", 32793), menu_separator(),
                          menu_popup("翻訳方向(&H)", {menu_check("韓→日", 32893), menu_check("日→韓", 32894)})}),
      menu_popup("辞書", {menu_command("辞書指定", 32899), menu_command("辞書編集", 32901),
                          menu_command("辞書合成", 32902), menu_command("辞書一括登録", 32903),
                          menu_command("辞書一覧", 32781), menu_separator(), menu_command("訳語選択", 32853),
                          menu_command("対応語検索", 32933)}),
      menu_popup("ツール", {menu_command("日韓文字変換\tCtrl+K", 32834)}),
      menu_popup("表示", {menu_check("ツールバー", 59392), menu_command("カスタマイズ(&C)...", 32850)}),
      menu_popup("ヘルプ", {menu_command("バージョン情報", 57664)}),
  };
}

}  // namespace qvt::editor
