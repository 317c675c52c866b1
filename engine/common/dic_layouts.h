#pragma once
// The sizes of every dictionary file of both engines, as configurations of
// the one record file and the one index tree. Changing a number here changes
// a file format: files written by one build must stay readable by another.
#include "engine/common/btree_index.h"
#include "engine/common/record_file.h"

namespace qvt::engine {

// Word files of a Japanese-to-Korean user dictionary (.DDB, .DIC).
inline constexpr RecordFileLayout kWordDataLayout_JK{"JK", 176, 176, 163};
inline constexpr BTreeLayout kWordIndexLayout_JK{512, 9, 44, 5, 5, 0, std::nullopt};
inline constexpr std::size_t kWordHeadwordWidth_JK = 42;

// Character pair of a Japanese-to-Korean user dictionary (.DB1, .DC1).
inline constexpr RecordFileLayout kCharDataLayout_JK{"JK", 144, 144, 126};
inline constexpr BTreeLayout kCharIndexLayout_JK{512, 42, 4, 22, 21, 0, std::nullopt};
inline constexpr std::size_t kCharHeadwordWidth_JK = 4;

// Korean-to-Japanese user dictionary (.DDB, .DIC).
inline constexpr RecordFileLayout kUserDataLayout_KJ{"KJ", 336, 336, 324};
inline constexpr BTreeLayout kUserIndexLayout_KJ{2560, 12, 204, 7, 6, 0, std::nullopt};
inline constexpr std::size_t kUserHeadwordWidth_KJ = 202;

// Translation-order files: scrambled pages, root and page count behind the
// 20-byte magic, version and time stamp of page 0. Both engines use the
// same two scrambling constants.
inline constexpr PageScramble kOrderScramble{0x5A, 0xC3};
inline constexpr std::size_t kOrderHeaderRootOffset = 20;
inline constexpr BTreeLayout kOrderIndexLayout_JK{512, 9, 44, 5, 5, kOrderHeaderRootOffset, kOrderScramble};
inline constexpr BTreeLayout kOrderIndexLayout_KJ{2560, 12, 204, 7, 6, kOrderHeaderRootOffset, kOrderScramble};

// The Japanese generator's multi-word dictionary kjmdf (.DDB, .DIC): 32-byte
// records behind a 128-byte header, and an index of 512-byte pages whose
// keys are expression keys padded with blanks to all 8 bytes, root page
// number at offset 0 of page 0, unscrambled.
inline constexpr RecordFileLayout kExpressionDataLayout{"MD", 128, 32, 0};
inline constexpr BTreeLayout kExpressionIndexLayout{512, 31, 8, 16, 15, 0, std::nullopt, false};
inline constexpr std::size_t kExpressionKeyWidth = 8;

}  // namespace qvt::engine
