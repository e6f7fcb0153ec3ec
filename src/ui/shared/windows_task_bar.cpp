#include "ui/shared/windows_task_bar.h"

// windows.h first: the shell's header builds on it.
#include <windows.h>
//
#include <shobjidl.h>

#include <QWidget>

namespace tavrin::ui {
namespace {

HWND handleOf(const QWidget* window) {
    return window->windowHandle() != nullptr ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

// A window shown already gets its button from the task bar itself, which reads the styles only as it is shown.
void addTaskBarButton(HWND window) {
    ITaskbarList* taskBar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                reinterpret_cast<void**>(&taskBar)))) {
        return;
    }
    if (SUCCEEDED(taskBar->HrInit())) {
        taskBar->AddTab(window);
    }
    taskBar->Release();
}

}  // namespace

void windowsPutInTaskBar(QWidget* window) {
    const HWND handle = handleOf(window);
    if (handle == nullptr) {
        return;
    }
    SetWindowLongPtrW(handle, GWLP_HWNDPARENT, 0);
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, (style & ~LONG_PTR{WS_EX_TOOLWINDOW}) | WS_EX_APPWINDOW);
    // The frame is drawn anew for the style, without moving, sizing or activating the window.
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsWindowVisible(handle)) {
        addTaskBarButton(handle);
    }
}

bool windowsInTaskBar(const QWidget* window) {
    const HWND handle = handleOf(window);
    return handle != nullptr && GetWindow(handle, GW_OWNER) == nullptr &&
           (GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0;
}

}  // namespace tavrin::ui
