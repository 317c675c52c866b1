#pragma once
// The CONNECT resources of the Japanese-to-Korean engine (library
// qvt_grammar_jk): HINSI_TBL, KATUYOU_TBL, CON_TBL and CON_MTR.
#include "platform/resources.h"

namespace qvt::engine::grammar_jk {
const platform::ResourceTable& resources();
}
