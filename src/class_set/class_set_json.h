#pragma once

#include <string>

#include "class_set/class_set.h"

namespace tavimo {

// The set for other tools, as one line of JSON:
// {"sheets":[{"code":"…","name":"…","problems":[{"op":"add","a":47,"b":38,"answer":85},…],
// "place":1},…],"title":"…","settings":{…},"choices":{…},"seed":…,"available":…,"needed":…}
// with op one of "add", "sub", "mul", "div".
std::string ClassSetJson(const ClassSet& set);

}  // namespace tavimo
