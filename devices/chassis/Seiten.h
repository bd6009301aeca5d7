#pragma once
#include <initializer_list>
#include <utility>
// The pages of a device window: groups of frames that share one place in the
// window. Showing a page shows its frames and hides every other page's.
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class Seiten {
public:
    void add(int seite, QWidget* rahmen) { m_rahmen.emplace_back(seite, rahmen); }
    // Frames with their page numbers.
    void add(std::initializer_list<std::pair<QWidget*, int>> rahmen)
    {
        for (const auto& [r, seite] : rahmen)
            add(seite, r);
    }
    void zeige(int seite)
    {
        m_aktuell = seite;
        for (const auto& [s, rahmen] : m_rahmen)
            rahmen->setVisible(s == seite);
        if (nachWechsel)
            nachWechsel();
    }
    // Runs after every page shown (the window orders its controls anew).
    std::function<void()> nachWechsel;
    int aktuell() const { return m_aktuell; }
    // The frames with their page numbers.
    const std::vector<std::pair<int, QWidget*>>& rahmen() const { return m_rahmen; }

private:
    std::vector<std::pair<int, QWidget*>> m_rahmen;
    int m_aktuell = -1;
};
