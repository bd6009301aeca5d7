#pragma once
// Every device window on its simulated device, as one table, so that the
// fault tests and the exchange benchmark run the same cases over all of
// them instead of one copy per window.
//
// A row (Fenstereintrag) names the window's folder, drives the window
// through its views (support/Ansichten.h) and makes a Fensterbedienung: the window (loaded on demand through plat::Forms), its
// simulated device on a pseudo-terminal (port number 7 leads to it, every
// other number to a missing device), the window's chain buttons, what each
// chain shows when the device goes away in the middle of it, and how the
// window is set up for the fullest download it has.
#include "devices/chassis/Geraetefenster.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "sim/Geraetemodell.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Betrachter;
class TempFolder;

// The chains a window can run, and its port buttons.
enum class Knopf { Verbinden, Trennen, Upload, Download, Status, Remote };

// What a window shows and needs, apart from its controls.
struct Fensterangaben {
    // The INI key under [COMPORT] that holds the window's port number.
    QString iniSchluessel = QStringLiteral("FAHRTREGLER");
    // The message numbers (Meldung) a chain shows, in order, when the device
    // is gone in the middle of it (empty: the chain ends without a message).
    QList<int> uploadAbbruch;
    QList<int> downloadAbbruch;
    QList<int> statusAbbruch;
    QList<int> remoteAbbruch;
    // Sets up the fullest download the window has after an upload: every
    // record, the file curve of 41 points (written to the working folder as
    // "Motorkennlinien/Bench41.txt") and the own mixer's wheel tables where
    // the window sends them. Empty: the download as the upload left it.
    std::function<void(Geraetefenster*, TempFolder&)> vollerDownload;
    // Puts the window in the state where its remote button sends (page,
    // mode); empty: nothing to do.
    std::function<void(Geraetefenster*)> remoteVorbereiten;
    // What a full download must have written (frames the device received
    // after the download button); empty: every frame acknowledged is enough.
    std::function<bool(const QList<DeviceSim::Frame>&, QString& warum)> downloadVollstaendig;

    // A window opened again: the controls (by name, or by name without
    // index for the whole array) that show what its load sets; they show
    // their start values again, every other control what it showed when the
    // window was closed.
    QStringList ladungSetzt;
    // The window starts afresh at every loading: every control shows its
    // start value, and the upload state is forgotten.
    bool ladungSetztAlles = false;
    // The load shows none of the variables: every control shows what it
    // shows at the first opening (the variables are still kept).
    bool ladungZeigtNichts = false;
    // The load gives the firmware level its start value again.
    bool ladungSetztStufe = false;

    // The cross mixer's curve index box Text7: none, taking any number of
    // characters, or at most one.
    enum class Kurvenindex { Keiner, Frei, EinZeichen };
    Kurvenindex kurvenindex = Kurvenindex::Keiner;
};

// One window on one simulated device.
class Fensterbedienung {
public:
    virtual ~Fensterbedienung() = default;

    virtual const Fensterangaben& angaben() const = 0;
    virtual Fensterangaben& angabenAendern() = 0;
    // Loads the window (the same one while it stays loaded).
    virtual Geraetefenster* fenster() = 0;
    virtual bool geladen() const = 0;
    // Closes the window's port and unloads it; forgets the port table.
    virtual void entladen() = 0;

    // The device on the line.
    virtual Geraetemodell& modell() = 0;
    DeviceSim& sim() { return modell().sim(); }
    // A fresh device in place of the old one (plugged in again); port 7
    // leads to it from now on.
    virtual void neuesGeraet() = 0;
    // Port 7 leads nowhere any more (the adapter is pulled out).
    void portEntfernt() { plat::SerialControl::setResolver([](int) { return QStringLiteral("/nonexistent/zul-removed-port"); }); }

    // The window's button for k (null where the window has none).
    virtual QPushButton* knopf(Knopf k) = 0;
    // The port list (Combo1).
    virtual QComboBox* portliste() = 0;

    // Picks "COM7" in the port list and clicks Connect; true when the port is open.
    bool verbinden()
    {
        Geraetefenster* w = fenster();
        plat::setComboText(portliste(), QStringLiteral("COM7"));
        knopf(Knopf::Verbinden)->click();
        return w->PortOffen && w->MSComm1->portOpen();
    }
    // Clicks the upload button; true when it ended without a message and
    // left the download enabled.
    bool hochladen()
    {
        scripted().clear();
        knopf(Knopf::Upload)->click();
        return scripted().texts().isEmpty() && knopf(Knopf::Download)->isEnabled();
    }
    // The window's message texts for the numbers.
    QStringList meldungen(const QList<int>& nummern)
    {
        QStringList t;
        for (int n : nummern)
            t << fenster()->Meldung(n);
        return t;
    }

protected:
    void zeigeAuf(const QString& pfad)
    {
        plat::SerialControl::setResolver(
            [pfad](int n) { return n == 7 ? pfad : QStringLiteral("/nonexistent/zul-test-port"); });
    }
};

// The usual row: window class W, simulator class S (with modell() and
// slavePath()), and a function that names W's buttons.
template <class W, class S>
class Bedienung : public Fensterbedienung {
public:
    using Knoepfe = std::function<QPushButton*(W*, Knopf)>;
    Bedienung(Fensterangaben a, Knoepfe k) : m_angaben(std::move(a)), m_knoepfe(std::move(k))
    {
        zeigeAuf(m_geraet->slavePath());
    }
    ~Bedienung() override { entladen(); }

    const Fensterangaben& angaben() const override { return m_angaben; }
    Fensterangaben& angabenAendern() override { return m_angaben; }
    W* w() { return plat::Forms::instance<W>(); }
    Geraetefenster* fenster() override { return w(); }
    bool geladen() const override { return plat::Forms::isLoaded<W>(); }
    void entladen() override
    {
        if (plat::Forms::isLoaded<W>()) {
            plat::Forms::instance<W>()->MSComm1->setPortOpen(false);
            plat::Forms::unload<W>();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }
    Geraetemodell& modell() override { return m_geraet->modell(); }
    S& geraet() { return *m_geraet; }
    void neuesGeraet() override
    {
        m_geraet = std::make_unique<S>();
        zeigeAuf(m_geraet->slavePath());
    }
    QPushButton* knopf(Knopf k) override { return m_knoepfe(w(), k); }
    QComboBox* portliste() override { return w()->Combo1; }

private:
    Fensterangaben m_angaben;
    Knoepfe m_knoepfe;
    std::unique_ptr<S> m_geraet = std::make_unique<S>();
};

struct Fenstereintrag {
    std::string name; // the window's folder, e.g. "fahrtregler4_7"
    std::function<std::unique_ptr<Fensterbedienung>()> mache;
    // The chains the window has (its buttons for the others are null).
    std::vector<Knopf> ketten = {Knopf::Upload, Knopf::Download};
    // Shows the window (on the row's device) in every view that changes what
    // it shows: its pages, firmware levels, modes and languages, each told to
    // the viewer by name.
    std::function<void(Fensterbedienung&, Betrachter&)> ansichten;
};

// Every device window, in the order of their folders.
const std::vector<Fenstereintrag>& fenstertafel();
// The folder names (for parameterised tests).
std::vector<std::string> fensternamen();
std::unique_ptr<Fensterbedienung> bedienungFuer(const std::string& name);
const Fenstereintrag& eintragFuer(const std::string& name);

// The file curve of the full download: 41 points 6, 12 .. 246, written as
// "Motorkennlinien/Bench41.txt" in the folder.
void schreibeVolleKurve(TempFolder& ordner);
