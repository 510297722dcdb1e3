#pragma once

namespace forms {

// Makes Liberation Sans at 8 points the application's font, and the font that "MS Sans Serif"
// stands for. The designed sizes of the windows assume an 8-point sans-serif font; Qt's default
// is wider and clips captions such as "Floating mask" in their designed boxes.
void useInterfaceFont();

}  // namespace forms
