#include "ui/shared/windows_console.h"

#include <windows.h>

#include <cstdio>

namespace tavrin::ui {
namespace {

// A handle the program was started with: a file or a pipe it is redirected to, or a console of its own.
bool redirected(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void windowsUseParentConsole() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    const bool output = redirected(STD_OUTPUT_HANDLE);
    const bool error = redirected(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    // The C library's streams were opened on no handle at start; they are opened anew on the console.
    if (!output && std::freopen("CONOUT$", "w", stdout) == nullptr) {
        return;
    }
    if (!error) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace tavrin::ui
