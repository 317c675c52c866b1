#pragma once
// The CONNECT resources of the Korean-to-Japanese engine (library
// qvt_grammar_kj): HINSI_TBL, KATUYOU_TBL, CON_TBL and CON_MTR.
#include "platform/resources.h"

namespace qvt::engine::grammar_kj {
const platform::ResourceTable& resources();
}
