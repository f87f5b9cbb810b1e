#pragma once

#include <string>

#include "ui/application.h"

namespace tavimo {

// Every window that exists, with every control as designed and as it is now, as one line of JSON:
// what a page needs to draw the program's windows and to route the user's actions to them.
//   {"screen":{"width":…,"height":…},"front":"Tavimo","frontSerial":3,
//    "windows":[{"name":"KazuSet","caption":"…","visible":true,
//                "style":{"minimizeButton":true,"maximizeButton":false,"closeBox":true,
//                         "menuBar":false,"sheetRoom":0},
//                "clientSize":{"width":…,"height":…},
//                "placement":{"left":…,"top":…,"width":…,"height":…},
//                "controls":[{"name":"Command1","kind":"CommandButton","caption":"完了",
//                             "container":"","left":…,"top":…,"width":…,"height":…,
//                             "font":{"face":"…","points":9,"bold":true,"italic":false},
//                             "foreColor":"#000080" or null,"backColor":… or null,
//                             "graphical":false,"multiLine":false,"listFromTop":false,
//                             "checkable":false,"captionWritten":false,"accessKey":"S" or "",
//                             "shortcut":"Ctrl+S","defaultButton":false,"cancelButton":false,
//                             "firstFocus":false,"enabled":true,
//                             "reachable":true,"value":false,"text":"…"},…]},…]}
// Twips throughout (1/1440 inch), each control's place relative to its container; controls in the
// order of their form, menus and their items among them.
std::string FormsJson(const Application& application);

}  // namespace tavimo
