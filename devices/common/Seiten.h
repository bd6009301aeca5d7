#pragma once
#include <initializer_list>
#include <utility>
// The pages of a device window: groups of frames that share one place in the
// window. Showing a page shows its frames and hides every other page's.
#include <QWidget>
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
    }
    int aktuell() const { return m_aktuell; }

private:
    std::vector<std::pair<int, QWidget*>> m_rahmen;
    int m_aktuell = -1;
};
