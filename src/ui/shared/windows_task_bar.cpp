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

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// The task bar reads a window's styles only as it is shown: a window shown already is given its button outright.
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
    const RECT client = clientOnScreen(handle);
    SetWindowLongPtrW(handle, GWLP_HWNDPARENT, 0);
    const LONG_PTR extended = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, (extended & ~LONG_PTR{WS_EX_TOOLWINDOW}) | WS_EX_APPWINDOW);
    // An ordinary title bar is taller than a tool window's. The frame is first made anew, so that the toolkit learns
    // its margins, which bound the sizes it allows; then it grows around the client area, which keeps its place
    // and size. Neither activates the window.
    constexpr UINT kInPlace = SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(handle, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | kInPlace);
    RECT frame = client;
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_EXSTYLE)), GetDpiForWindow(handle));
    SetWindowPos(handle, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, kInPlace);
    if (IsWindowVisible(handle)) {
        addTaskBarButton(handle);
    }
}

bool windowsInTaskBar(const QWidget* window) {
    const HWND handle = handleOf(window);
    return handle != nullptr && IsWindow(handle) && GetWindow(handle, GW_OWNER) == nullptr &&
           (GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0;
}

}  // namespace tavrin::ui
