/*
 * Creates and shows a native popup window in the constructor, fills its two halves whenever
 * Windows asks for a repaint, and destroys it with the object. The window keeps a pointer to its
 * object, through which the static window procedure finds the colours. The object must therefore
 * neither move nor be copied, and its thread has to handle messages for later repaints.
 */
#pragma once

#include <windows.h>

// A top-most window without a frame, left half one colour and right half another, at a place in
// the physical pixels of the screen: something known to read.
class PaintedWindow {
public:
    PaintedWindow(RECT place, COLORREF left, COLORREF right) : left_(left), right_(right) {
        WNDCLASSW kind{};
        kind.lpfnWndProc = Paint;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.lpszClassName = L"LumivikPaintedWindow";
        RegisterClassW(&kind);
        handle_ =
            CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kind.lpszClassName, L"", WS_POPUP,
                            place.left, place.top, place.right - place.left,
                            place.bottom - place.top, nullptr, nullptr, kind.hInstance, nullptr);
        // Messages sent during creation come before this pointer is set; Paint leaves those to
        // DefWindowProcW.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
        // Sends the pending WM_PAINT straight away, without waiting for a message loop.
        UpdateWindow(handle_);
    }
    ~PaintedWindow() { DestroyWindow(handle_); }
    PaintedWindow(const PaintedWindow&) = delete;
    PaintedWindow& operator=(const PaintedWindow&) = delete;

    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK Paint(HWND window, UINT message, WPARAM w, LPARAM l) {
        auto* self = reinterpret_cast<PaintedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message != WM_PAINT || !self)
            return DefWindowProcW(window, message, w, l);
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        RECT half = area;
        // An odd width gives the spare pixel to the right: 5 splits into 2 and 3.
        half.right = area.right / 2;
        self->Fill(dc, half, self->left_);
        half.left = half.right;
        half.right = area.right;
        self->Fill(dc, half, self->right_);
        EndPaint(window, &paint);
        return 0;
    }
    static void Fill(HDC dc, const RECT& area, COLORREF colour) {
        const HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    }

    COLORREF left_;
    COLORREF right_;
    HWND handle_ = nullptr;
};
