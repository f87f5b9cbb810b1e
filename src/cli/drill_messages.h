#pragma once

#include <string>

#include "drill/drill_request.h"

namespace tavimo {

// Why `make --drill` makes no set, in the words of the options the user gave.
std::string DrillFaultMessage(const DrillFault& fault);

}  // namespace tavimo
