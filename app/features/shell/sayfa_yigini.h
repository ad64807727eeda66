#pragma once
// The frame's page stack as a screen sees it: open a page over the current
// one (the idle lock and the job keys close it with the others) and close
// it again. The frame hands one to each screen it builds; a screen that has
// none (shown on its own) opens its pages as windows of their own.

#include <functional>

class QWidget;

struct SayfaYigini
{
    std::function<void(QWidget* sayfa)> ac;
    std::function<void(QWidget* sayfa)> kapat;

    explicit operator bool() const { return ac && kapat; }
};
