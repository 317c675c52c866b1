#pragma once
// UserDic_KJ: one open Korean-to-Japanese user dictionary, the stem followed
// by .DDB (records) and .DIC (index), with no pair bitmap. The dictionary
// functions open one for each call and close it before returning; the
// analysis opens one read-only ("rb") for each look-up.
//
// What it adds to the shared typed dictionary are record groups (see
// dic_record_kj.h): Rewrite passes a record's translation on to the other
// records of its group, and Delete removes a whole group from its main
// record or one satellite while repairing the links of the rest. Both walk
// the links stored in the file, never the caller's buffer, and check the
// whole walk before they write: a link that loops or leaves
// 1..RecordCount gives -40 and changes nothing.
//
// Owns its two files (closed on CloseUserDic and on destruction). One thread
// at a time; several objects may be open on the same files.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/common/dic_record_kj.h"
#include "engine/common/dic_report.h"
#include "engine/common/typed_dic.h"

namespace qvt::engine {

class UserDic_KJ : public TypedDic<DicRecord_KJ> {
 public:
  UserDic_KJ();

  // "r+b" for writers, "rb" for look-ups. 0, -10, -11, -20, -21.
  std::int32_t OpenUserDic(std::string_view stem, const char* mode) { return Open(stem, mode); }
  // A new, empty pair of files; the object stays closed. 0, -10, -12, -20,
  // -22.
  std::int32_t CreateUserDic(std::string_view stem, std::int16_t kind) { return Create(stem, kind); }
  void CloseUserDic() { Close(); }

  // The record buffer over record n, keeping the stored mark, link and
  // status of record n; then every other record of n's group takes the
  // shared fields (CopyGroupShared). 0; -21 when a record of the group
  // cannot be read; -22 when n is outside 1..RecordCount or a write fails
  // (the records written before stay written); -40 for a damaged group.
  std::int32_t Rewrite(std::int32_t n);
  // Record n deleted with its group: a main or standalone record takes the
  // records its links reach along; a satellite goes alone and the link that
  // led to it is repaired. DeletedCount grows by the number of records newly
  // marked; a satellite already deleted changes nothing. 0, -21, -22; -40
  // when a satellite's neighbours match no group shape or links are
  // damaged, with nothing written.
  std::int32_t Delete(std::int32_t n);

  // The warning for `code`, naming the .DIC (-10..-12) or the .DDB (-20..-22,
  // -40), through the engine's port.
  void ReportDicError(std::int32_t code, const DicReportPort& port) const { port.Warn(ErrorMessage(code)); }

 private:
  struct Member {
    std::int32_t n;
    DicRecord_KJ record;
  };
  // Record n as stored; 0, 2 (deleted) or -21.
  std::int32_t read_stored(std::int32_t n, DicRecord_KJ& out);
  // The records reached from record `from` by following the stored links,
  // starting with `link`, in walk order. 0, -21, or -40 when a link leaves
  // 1..RecordCount or comes back to a record already reached.
  std::int32_t read_group(std::int32_t from, std::int16_t link, std::vector<Member>& out);
  // Which record's link a deleted satellite's group needs changed, and to
  // what. 0, -21, or -40 when the neighbours match no shape.
  std::int32_t plan_satellite_repair(std::int32_t n, std::int16_t link, Member& repair);
  std::int32_t write_record(const Member& m);
};

}  // namespace qvt::engine
