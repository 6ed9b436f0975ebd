#include "ui/window_growth.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace polozkar::ui {

namespace {

bool overlaps(int from1, int to1, int from2, int to2) {
    return from1 <= to2 && from2 <= to1;
}

// The shares a control that does not grow takes from the growers beside it.
Growth follow(const QRect& r, const std::vector<std::pair<QRect, Growth>>& growers) {
    Growth g;
    for (const auto& [area, shares] : growers) {
        if (r.top() > area.bottom() && overlaps(r.left(), r.right(), area.left(), area.right())) {
            g.moveY = std::max(g.moveY, shares.moveY + shares.growY);
            if (r.left() >= area.left())
                g.moveX = std::max(g.moveX, shares.moveX);
        } else if (r.left() > area.right() &&
                   overlaps(r.top(), r.bottom(), area.top(), area.bottom())) {
            g.moveX = std::max(g.moveX, shares.moveX + shares.growX);
        }
    }
    return g;
}

} // namespace

WindowGrowth::WindowGrowth(QWidget& window, const std::vector<QWidget*>& containers,
                           const std::map<QString, Growth>& growers,
                           const std::vector<QString>& rightSide)
    : m_window(window), m_layout(window.size()) {
    for (QWidget* container : containers) {
        const QList<QWidget*> children =
            container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::vector<std::pair<QRect, Growth>> growing;
        for (QWidget* w : children)
            if (auto it = growers.find(w->objectName()); it != growers.end() && !w->isWindow())
                growing.emplace_back(w->geometry(), it->second);
        for (QWidget* w : children) {
            if (w->isWindow())
                continue;
            Growth g;
            if (auto it = growers.find(w->objectName()); it != growers.end()) {
                g = it->second;
            } else {
                g = follow(w->geometry(), growing);
                if (std::find(rightSide.begin(), rightSide.end(), w->objectName()) !=
                    rightSide.end())
                    g.moveX = 1;
            }
            m_controls.push_back({w, w->geometry(), g});
        }
    }
}

void WindowGrowth::apply() {
    const int dx = std::max(0, m_window.width() - m_layout.width());
    const int dy = std::max(0, m_window.height() - m_layout.height());
    auto share = [](double part, int by) { return static_cast<int>(std::lround(part * by)); };
    for (const Control& c : m_controls) {
        if (!c.widget)
            continue;
        const Growth& g = c.growth;
        // Edges rounded on their own, so that neighbours sharing an edge keep sharing it.
        const int left = c.layout.left() + share(g.moveX, dx);
        const int right = c.layout.left() + c.layout.width() + share(g.moveX + g.growX, dx);
        const int top = c.layout.top() + share(g.moveY, dy);
        const int bottom = c.layout.top() + c.layout.height() + share(g.moveY + g.growY, dy);
        c.widget->setGeometry(left, top, right - left, bottom - top);
    }
}

std::unique_ptr<WindowGrowth> mainWindowGrowth(QWidget& window,
                                               const std::vector<QWidget*>& containers) {
    // Side by side, two growers share the width as the layout shares it.
    constexpr double kTree = 5655.0 / (5655 + 3495);
    constexpr double kExport = 5500.0 / (5500 + 3615);
    const std::map<QString, Growth> growers = {
        {"SSTab1", {0, 1, 0, 1}},
        {"StatusBar1", {0, 1, 1, 0}},
        {"TreeView1", {0, kTree, 0, 1}},
        {"ListView2", {kTree, 1 - kTree, 0, 1}},
        {"ListView1", {0, 1, 0, 1}},
        {"Text2", {0, kExport, 0, 1}},
        {"Text4", {kExport, 1 - kExport, 0, 1}},
        {"TablePreviewNote", {0, 1, 1, 0}},
        {"Text3", {0, 1, 0, 1}},
        {"ListView3", {0, 1, 0, 1}},
    };
    const std::vector<QString> rightSide = {"Command18", "Check2", "Command27", "Command17",
                                            "Command33"};
    return std::make_unique<WindowGrowth>(window, containers, growers, rightSide);
}

} // namespace polozkar::ui
