#pragma once
// The engine-code literals ("먹다"_ec) of generate/common, for the Korean
// generator's rules.
#include "generate/common/engine_literal.h"

namespace qvt::kgen {

using gen::operator""_ec;

}  // namespace qvt::kgen
