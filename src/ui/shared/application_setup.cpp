#include "ui/shared/application_setup.h"

#include "ui/shared/desktop_identity.h"
#include "ui/shared/look.h"

namespace tavrin::ui {

void setUpApplication() {
    applyDesktopIdentity();
    applyProgramStyle();
}

}  // namespace tavrin::ui
