#include "velograph/version.h"

namespace velograph {

const char* version()
{
    return VELOGRAPH_VERSION_STR;
}

} // namespace velograph
