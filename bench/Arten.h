#pragma once
// --arten: the passes of the event loop and the sleeps of the tool's thread
// of a chain, by kind. A pass is named by what it delivered (the port's read
// or write notifier, a timer by its object name, a posted event by its type,
// "nothing"); the sleeps in the loop before a pass by what woke it; the
// sleeps inside an event's handler by the event; the rest (the line waits
// between passes, the writes) as "outside the loop". Measuring costs a
// system call for every event, so the time gates are not judged with it.
// The event dispatcher of Qt on Linux (glib's) tells a pass that may sleep
// by aboutToBlock before it and awake after what it delivered, and a pass
// that may not by awake before.
#include <QApplication>

#include <map>
#include <set>
#include <string>

class QEvent;
class QObject;

namespace bench {

class Arten {
public:
    struct Zahl {
        double paesse = 0;
        double schlaefe = 0;
    };
    using Tafel = std::map<std::string, Zahl>;

    bool an() const { return m_an; }
    void beginne();
    Tafel ende();
    // The dispatcher's awake and aboutToBlock.
    void wachAuf();
    void schlafEin();
    // Around the delivery of an event; only the outermost counts.
    struct Zustellung {
        bool innen = false;  // counted in the depth
        bool aussen = false; // the outermost delivery
        long wecker = 0;
    };
    Zustellung vorEvent(QObject* o, QEvent* e);
    void nachEvent(const Zustellung& z);

private:
    static std::string name(QObject* o, QEvent* e);
    std::string passName() const;
    void schliesseOffenenPass();

    bool m_an = false;
    bool m_blockiert = false; // between aboutToBlock and awake
    bool m_passOffen = false; // after the awake of a pass that does not sleep
    int m_tiefe = 0;
    long m_wecker0 = 0;
    long m_weckerBlock = 0;
    long m_imHandlerBlock = 0;
    long m_zugeordnet = 0;
    std::string m_ereignis;
    std::set<std::string> m_inhalt;
    Tafel m_tafel;
};
extern Arten g_arten;
extern bool g_artenZaehlen; // --arten

// The application, with every delivery of an event seen by the count by kind.
class BenchApp : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override;
};

// Has the event dispatcher tell g_arten of every pass (with --arten).
void verbindeArten();

} // namespace bench
