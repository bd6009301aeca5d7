/*
 * Builds the main window's three menus from the static tables and keeps each action under its
 * object name, so setzeMenues and the click handlers can find it again. Choosing an entry opens
 * that entry's window through OeffneFenster, shows the information window, or ends the program
 * after a confirmation. Form_Resize runs the start-up sequence: it seeds and reads INI values into
 * Grund, adjusts the menus to the edition and shows the information window. showEvent, changeEvent
 * and the resize timer trigger that sequence, and m_startLaeuft keeps it from running inside
 * itself. A left click into the empty central area reaches Form_Click through the event filter and
 * asks for the expert password.
 */
#include "app/main/ZUL_KES_Tools_Main.h"

#include "app/core/Disk.h"
#include "app/main/Fenster.h"
#include "app/core/Grund.h"
#include "app/main/IntroEquipment.h"
#include "app/core/System.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

#ifdef Q_OS_WIN
// Written to the INI as BROWSER only when that key is missing.
const char* const kBrowserStandard = "C:\\Programme\\Mozilla Firefox\\firefox.exe";
#else
const char* const kBrowserStandard = "/usr/bin/xdg-open";
#endif

// One menu entry: the action's object name and its visible text; the text "-" makes a separator.
struct Eintrag {
    const char* name;
    const char* text;
};

// Table order is menu order; separators carry names too, so they are stored and can be found by
// eintrag().
const Eintrag kMenue100[] = {
    {"Menue101", "Akku-Laderegler überwachen"},
    {"Menue101b", "Arena-Zeitanzeigen steuern"},
    {"Menue102", "-"},
    {"Menue102b", "Fahrtregler Ant 1 parametrieren"},
    {"Menue102h", "Fahrtregler Ant 2 parametrieren"},
    {"Menue10x", "Fahrtregler Ant 3 parametrieren"},
    {"Menue102z", "Fahrtregler Kandor9 1 / 2  parametrieren"},
    {"Menue102l", "Fahrtregler Beetle 1 parametrieren"},
    {"Menue102c", "Fahrtregler 3_1 parametrieren"},
    {"Menue102e", "Fahrtregler 3_2 parametrieren"},
    {"Menue102f", "Fahrtregler 4_1 parametrieren"},
    {"Menue102g", "Fahrtregler 4_2 parametrieren"},
    {"Menue102i", "Fahrtregler 4_3 parametrieren"},
    {"Menue102k", "Fahrtregler 4_4 parametrieren"},
    {"Menue102j", "Fahrtregler 4_5 parametrieren"},
    {"Menue102o", "Fahrtregler 4_5Mega parametrieren"},
    {"Menue102m", "Fahrtregler 4_6 parametrieren"},
    {"Menue102q", "Fahrtregler 4_7 parametrieren"},
    {"Menue102d", "Powerswitch V1 parametrieren"},
    {"Menue102n", "Dadaruzarov_Uzi1 parametrieren"},
    {"Menue104", "-"},
    {"Menue103", "Beenden"},
};
const Eintrag kMenue200[] = {
    {"Menue201", "Serielle Schnittstellen"},
    {"Menue202", "Teste USB-Konverter"},
    {"Menue203", "-"},
    {"Menue204", "Einstellungen"},
};
const Eintrag kMenue900[] = {
    {"Menue901", "Über..."},
    {"Menue902", "-"},
    {"Menue909", "Beenden"},
};

// Entries hidden in the customer edition, in the order the start-up sets them.
const char* const kNurZul[] = {"Menue101",  "Menue101b", "Menue102b", "Menue102c", "Menue102d",
                               "Menue102e", "Menue102f", "Menue102g", "Menue102h", "Menue102i",
                               "Menue102k", "Menue102l", "Menue102m", "Menue102n", "Menue102q"};

} // namespace

// The default ends the event loop with exit code 0.
std::function<void()> ZUL_KES_Tools_Main::Programmende = [] { QCoreApplication::exit(0); };

ZUL_KES_Tools_Main::ZUL_KES_Tools_Main()
{
    setObjectName(QStringLiteral("ZUL_KES_Tools_Main"));
    setWindowTitle(QStringLiteral(
        "Parametrierung von Fahrtreglern / Monitor für Ladewart     -   Überwachung des Ladevorgangs"));
    setFont(plat::uiFont());
    plat::sizeTw(this, 9600, 5400);
    auto* flaeche = new QWidget(this);
    // Lets eventFilter see clicks on the empty central area, which lead to Form_Click.
    flaeche->installEventFilter(this);
    setCentralWidget(flaeche);
    baueMenues();
    // Every resize restarts this single-shot timer, so a drag runs Form_Resize once, 400 ms after
    // the last resize event.
    m_resizeRuhe.setSingleShot(true);
    m_resizeRuhe.setInterval(400);
    connect(&m_resizeRuhe, &QTimer::timeout, this, [this] { Form_Resize(); });
}

void ZUL_KES_Tools_Main::baueMenues()
{
    auto fuelle = [this](QMenu* menu, const Eintrag* begin, const Eintrag* end) {
        for (const Eintrag* e = begin; e != end; ++e) {
            const QString name = QString::fromLatin1(e->name);
            const QString text = QString::fromUtf8(e->text);
            // Separators are stored under their names as well, so m_reihenfolge mirrors the table
            // exactly.
            QAction* a = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
            a->setObjectName(name);
            m_eintraege.insert(name, a);
            m_reihenfolge << name;
            // Keeps the table text, which a later setText in setzeMenues does not change.
            m_designtexte.insert(name, text);
            if (text == QLatin1String("-"))
                continue;
            // An entry whose window this build does not have is shown greyed.
            const bool eigen = name == QLatin1String("Menue103") || name == QLatin1String("Menue909")
                               || name == QLatin1String("Menue901");
            // Quit and About never depend on HatFenster; any other entry is enabled only if
            // HatFenster(name) says its window exists.
            a->setEnabled(eigen || HatFenster(name));
            // name is captured by value, so each action dispatches on its own entry.
            connect(a, &QAction::triggered, this, [this, name] {
                if (name == QLatin1String("Menue103"))
                    Menue103_Click();
                else if (name == QLatin1String("Menue909"))
                    Menue909_Click();
                else if (name == QLatin1String("Menue901"))
                    plat::Forms::showModal<IntroEquipment>();
                else {
                    // Set before OeffneFenster so the opened window sees it: 4_1 and 4_5 give 0,
                    // 4_2 and 4_5Mega give 1; any other entry leaves the value unchanged.
                    if (name == QLatin1String("Menue102f") || name == QLatin1String("Menue102j"))
                        Grund::ModellVariante = 0;
                    else if (name == QLatin1String("Menue102g") || name == QLatin1String("Menue102o"))
                        Grund::ModellVariante = 1;
                    OeffneFenster(name);
                }
            });
        }
    };
    QMenu* m100 = menuBar()->addMenu(QStringLiteral("System/Datei        "));
    m100->setObjectName(QStringLiteral("Menu100"));
    fuelle(m100, std::begin(kMenue100), std::end(kMenue100));
    QMenu* m200 = menuBar()->addMenu(QStringLiteral("Service         "));
    m200->setObjectName(QStringLiteral("Menue200"));
    fuelle(m200, std::begin(kMenue200), std::end(kMenue200));
    QMenu* m900 = menuBar()->addMenu(QStringLiteral("Quit"));
    m900->setObjectName(QStringLiteral("Menue900"));
    fuelle(m900, std::begin(kMenue900), std::end(kMenue900));
}

void ZUL_KES_Tools_Main::setzeMenues()
{
    // Every name in kNurZul is in kMenue100, so value() always finds an action here. Menue10x,
    // Menue102z and Menue102j are not in the list and stay visible in both editions.
    const bool tavren = Grund::Edition == QLatin1String("Tavren");
    for (const char* n : kNurZul)
        m_eintraege.value(QString::fromLatin1(n))->setVisible(!tavren);
    QAction* j = m_eintraege.value(QStringLiteral("Menue102j"));
    QAction* o = m_eintraege.value(QStringLiteral("Menue102o"));
    // Only the Tavren edition renames Menue102j and Menue102o and shows Menue102o; otherwise
    // Menue102o is hidden and Menue102j keeps whatever text it has.
    if (tavren) {
        j->setText(QStringLiteral("Fahrrergler Tavren Maxi1.1"));
        o->setText(QStringLiteral("Fahrrergler Tavren Mega1.1"));
        o->setVisible(true);
    } else {
        o->setVisible(false);
    }
}

void ZUL_KES_Tools_Main::Form_Resize()
{
    if (m_startLaeuft)
        return; // a notification during the start-up does not start it again
    m_startLaeuft = true;
    using namespace Grund;

    // 1. demonstration mode off
    DemoModus = false;
    // 2. working folder (keeps its case; one trailing separator)
    Programmpfad = plat::currentFolder();
    // Appends the separator only if it is missing, so the path ends with exactly one.
    if (!Programmpfad.endsWith(plat::pathSeparator()))
        Programmpfad += plat::pathSeparator();
    // 3. edition values
    SetzeEdition();
    // 4. INI file from the demo file when missing
    const QString ini = Programmpfad + IniDatei;
    const QString demo = Programmpfad + DemoIniDatei;
    // Copies the demo file only if the INI is missing and the demo file exists.
    if (!plat::fileExists(ini) && plat::fileExists(demo) && !plat::copyFile(demo, ini)) {
        // Static, so a copy failure is reported only once per process, even though the sequence
        // runs again on every resize.
        static bool gemeldet = false;
        if (!gemeldet) {
            gemeldet = true;
            ZeigeMeldung(QStringLiteral("Die Datei '") + demo + QStringLiteral("' konnte nicht nach '") + ini
                         + QStringLiteral("' kopiert werden."));
        }
    }
    // 5.
    plat::DoEvents();
    // 6. browser
    QString w;
    Browserpfad.clear();
    // A missing BROWSER key writes the default. A key that is present but empty, or that names no
    // existing file, leaves Browserpfad empty and the INI unchanged.
    if (!LeseIniWert(QStringLiteral("PFADE"), QStringLiteral("BROWSER"), w)) {
        Browserpfad = QString::fromLatin1(kBrowserStandard);
        SchreibeIniWert(QStringLiteral("PFADE"), QStringLiteral("BROWSER"), Browserpfad);
    } else if (!w.isEmpty() && plat::fileExists(w)) {
        Browserpfad = w;
    }
    // 7. service web page
    Webseite.clear();
    if (LeseIniWert(QStringLiteral("PFADE"), QStringLiteral("WEBPAGE"), w) && !w.isEmpty())
        Webseite = w;
    // Both a missing key and an empty value fall back to WebseiteStandard and write it back.
    if (Webseite.isEmpty()) {
        Webseite = WebseiteStandard;
        SchreibeIniWert(QStringLiteral("PFADE"), QStringLiteral("WEBPAGE"), Webseite);
    }
    // 8. web or local
    if (LeseIniWert(QStringLiteral("PFADE"), QStringLiteral("AKTIV_WEB"), w)) {
        // Only the exact text "TRUE" switches web mode on; "true" or "1" leave it off.
        WebAktiv = (w == QLatin1String("TRUE"));
    } else {
        WebAktiv = false;
        SchreibeIniWert(QStringLiteral("PFADE"), QStringLiteral("AKTIV_WEB"), QStringLiteral("FALSE"));
    }
    // 9. menus
    setzeMenues();
    // 10. information window, modal
    plat::Forms::showModal<IntroEquipment>();
    // Cleared only after the information window returns, so notifications while it is open do not
    // restart the sequence.
    m_startLaeuft = false;
}

void ZUL_KES_Tools_Main::Form_Click()
{
    // The ZUL edition never asks, and a password that was accepted once is not asked for again.
    if (Grund::Edition == QLatin1String("ZUL") || Grund::PasswortOK)
        return;
    QString antwort;
    // When the input is cancelled, nothing changes and no message is shown.
    if (!FrageEingabe(QStringLiteral("Bitte Passworteingabe für erweiterte Funktionalitäten. "
                                     "(Klein-/Großschreibung beachten)"),
                      antwort, true))
        return;
    if (Grund::PruefePasswort(antwort))
        Grund::PasswortOK = true;
    else
        ZeigeMeldung(QStringLiteral("Falsches Passwort!"));
    // Overwrites the typed text with NUL characters of the same length, so it does not stay
    // readable in this string's buffer.
    antwort.fill(QChar(0));
}

void ZUL_KES_Tools_Main::beenden()
{
    // If the user declines, no port is closed and the program keeps running.
    if (!FrageBeenden())
        return;
    plat::SerialControl::closeAllPorts();
    Programmende();
}

void ZUL_KES_Tools_Main::Menue103_Click() { beenden(); }
void ZUL_KES_Tools_Main::Menue909_Click() { beenden(); }

void ZUL_KES_Tools_Main::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The flag makes the start-up run once on the first show; the 0 ms timer runs it after the
    // show has completed. Clearing the flag also lets changeEvent and resizeEvent trigger it from
    // then on.
    if (m_ersterStart) {
        m_ersterStart = false;
        QTimer::singleShot(0, this, [this] { Form_Resize(); });
    }
}

void ZUL_KES_Tools_Main::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Minimize, maximize and restore each run the sequence. Resize events in those states are
    // ignored, so this is the only path that handles them.
    if (e->type() == QEvent::WindowStateChange && !m_ersterStart)
        QTimer::singleShot(0, this, [this] { Form_Resize(); });
}

void ZUL_KES_Tools_Main::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Resizes before the first show, while hidden, or when minimized or maximized do not start the
    // timer.
    if (!m_ersterStart && isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        m_resizeRuhe.start();
}

bool ZUL_KES_Tools_Main::eventFilter(QObject* o, QEvent* e)
{
    // Only a left-button release on the central widget counts, and it is consumed; any other event
    // goes to the base class.
    if (o == centralWidget() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Form_Click();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}
