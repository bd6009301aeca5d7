#pragma once
// The main window: three menus, the start-up on every resize notification,
// the expert password on a click into the empty window.
#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <functional>

class QAction;

class ZUL_KES_Tools_Main : public QMainWindow {
    Q_OBJECT
public:
    ZUL_KES_Tools_Main();

    // The start-up sequence (runs on the first show and on every change of
    // the window's state; a drag-resize runs it once when it comes to rest).
    void Form_Resize();
    void Form_Click();
    void Menue103_Click();
    void Menue909_Click();

    QAction* eintrag(const QString& name) const { return m_eintraege.value(name); }
    QStringList eintragsnamen() const { return m_reihenfolge; }
    bool startLaeuft() const { return m_startLaeuft; }

    // How the program ends after "Beenden" (tests replace it).
    static std::function<void()> Programmende;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueMenues();
    void setzeMenues();
    void beenden();

    QHash<QString, QAction*> m_eintraege;
    QStringList m_reihenfolge;
    QHash<QString, QString> m_designtexte;
    bool m_startLaeuft = false;
    bool m_ersterStart = true;
    QTimer m_resizeRuhe;
};
