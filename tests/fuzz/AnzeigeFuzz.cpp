// Fuzzes what a user can type and tick in the 4_7 window: arbitrary texts in
// every box (the battery lists included) and arbitrary option buttons and
// ticks, then the read-back of the controls. Nothing may crash or run into
// undefined behaviour, and the read-back is stable: it writes its
// corrections back into the boxes, so reading a second time gives the same
// records and the same box texts.
#include "app/core/Grund.h"
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

class StilleDialoge : public plat::DialogService {
public:
    void information(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
    void plain(const QString&, const QString&) override {}
    void runModal(QWidget* w) override { w->hide(); }
};

struct Leser {
    const uint8_t* p;
    size_t n;
    uint8_t byte()
    {
        if (!n)
            return 0;
        --n;
        return *p++;
    }
    // Text up to the next 0xFF, as Latin-1 or UTF-8 by its first byte.
    QString text()
    {
        size_t i = 0;
        while (i < n && p[i] != 0xFF)
            ++i;
        const QByteArray b(reinterpret_cast<const char*>(p), int(i));
        const size_t weiter = i < n ? i + 1 : i;
        p += weiter;
        n -= weiter;
        if (b.isEmpty())
            return QString();
        return (b.at(0) & 1) ? QString::fromUtf8(b.mid(1)) : QString::fromLatin1(b.mid(1));
    }
};

struct Abbild {
    QList<QByteArray> saetze;
    QStringList texte;
    bool operator==(const Abbild& o) const { return saetze == o.saetze && texte == o.texte; }
};

Abbild abbild(Fahrtregler4_7& w)
{
    Abbild a;
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G', 'F'}) {
        const rec::Built b = records4_7::baue(c, w);
        a.saetze << (b.ok() ? b.frame : QByteArray("refused"));
    }
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        a.texte << e->text();
    return a;
}

} // namespace

// The font configuration keeps caches for the life of the process; they are
// no leak of the window's.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    QApplication::setQuitOnLastWindowClosed(false);
    static StilleDialoge dialoge;
    plat::setDialogService(&dialoge);
    static QTemporaryDir ordner;
    Grund::EditionKonstante = QStringLiteral("ZUL");
    Grund::SetzeEdition();
    Grund::Programmpfad = ordner.path() + QStringLiteral("/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leser in{data, size};
    Fahrtregler4_7* w = plat::Forms::instance<Fahrtregler4_7>();

    // Ticks and option buttons first (their handlers may rewrite boxes).
    const auto knoepfe = w->findChildren<QAbstractButton*>();
    const int anzahlKnoepfe = in.byte();
    for (int i = 0; i < anzahlKnoepfe; ++i) {
        const uint8_t b = in.byte();
        QAbstractButton* k = knoepfe.value(b % qMax(1, int(knoepfe.size())));
        if (auto* h = qobject_cast<QCheckBox*>(k))
            h->setChecked(!h->isChecked());
        else if (auto* o = qobject_cast<QRadioButton*>(k))
            o->setChecked(true);
    }
    for (QComboBox* c : {w->Combo3, w->Combo4})
        plat::setComboText(c, in.text());
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->isReadOnly())
            e->setText(in.text());

    w->LeseAnzeige();
    const bool fehler = w->Lesefehler.has_value();
    const Abbild erstes = abbild(*w);
    w->LeseAnzeige();
    if (!fehler && !w->Lesefehler && !(abbild(*w) == erstes))
        std::abort();

    plat::Forms::unload<Fahrtregler4_7>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
