#include "app/App.h"
#include "app/Commands.h"

namespace gs {

void DosAccess(App&) {}

}  // namespace gs
