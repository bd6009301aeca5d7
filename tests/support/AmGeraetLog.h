#pragma once
// A device window on its simulated device (AmGeraet) with what the tests of
// the upload, the download and the status query read back: the frames the
// device received, their letters, the status lines and the window's messages.
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "sim/Geraetemodell.h"
#include "support/AmGeraet.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>

// A live status reply: how the device answers, the factory-state box, and
// what the window then shows: the receiver row (Label20, joined by "|"; empty:
// nothing shown), the row below it (Label45), the voltage ("." as decimal
// point) and its unit.
template <class Sim>
struct Statusantwort {
    const char* name;
    std::function<void(Sim&)> antwort;
    bool werkszustand;
    const char* empfaenger;
    const char* reihe45;
    const char* volt;
    const char* einheit;
};
template <class Sim>
void PrintTo(const Statusantwort<Sim>& f, std::ostream* os)
{
    *os << f.name;
}

// A remote record: local or remote, the validity chosen in Combo6, the
// values of the channel scroll bars and the record expected (hex).
template <int Kanaele>
struct Remotesatz {
    const char* name;
    bool remote;
    const char* gueltigkeit;
    int werte[Kanaele];
    const char* erwartet;
};
template <int Kanaele>
void PrintTo(const Remotesatz<Kanaele>& f, std::ostream* os)
{
    *os << f.name;
}

// An upload the window takes: how the device answers, what the window then holds.
template <class Fenster, class Sim>
struct Uploadannahme {
    const char* name;
    std::function<void(Sim&)> antwort;
    std::function<void(Fenster*)> pruefe;
};
template <class Fenster, class Sim>
void PrintTo(const Uploadannahme<Fenster, Sim>& f, std::ostream* os)
{
    *os << f.name;
}

// A download refused before anything is sent: the box, its text and the
// field the message names.
template <class Fenster>
struct Downloadverweigerung {
    const char* name;
    std::function<QLineEdit*(Fenster*)> box;
    const char* text;
    const char* feld;
};
template <class Fenster>
void PrintTo(const Downloadverweigerung<Fenster>& f, std::ostream* os)
{
    *os << f.name;
}

template <class Fenster, class Sim>
class AmGeraetLog : public AmGeraet<Fenster, Sim> {
protected:
    // Uploads the simulated device and forgets what was sent so far.
    void hochladen()
    {
        this->w->Command3->click();
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        ASSERT_TRUE(this->w->Command4->isEnabled());
        this->geraet.sim().leereLog();
        this->geraet.modell().leereEmpfang();
    }

    // One status line as the window writes it.
    QString zeile(const QString& label, const QByteArray& bytes) const
    {
        return QLatin1Char(' ') + this->w->Meldung(0) + StatusWindow::teileBeschriftung(label) + QStringLiteral("   ")
               + StatusWindow::hexBytes(bytes);
    }

    // The frames the device received, in order, and their letters.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : this->geraet.sim().frames())
            l << f.bytes;
        return l;
    }
    QString buchstaben()
    {
        QString s;
        for (const QByteArray& f : empfangen())
            s += QLatin1Char(f.size() > 1 ? f.at(1) : '-');
        return s;
    }

    QList<QByteArray> von(char letter)
    {
        QList<QByteArray> l;
        for (const QByteArray& f : empfangen())
            if (f.size() > 1 && f.at(1) == letter)
                l << f;
        return l;
    }

    // A record as the device family frames it.
    static QByteArray satz(char letter, const QByteArray& daten) { return Familie::satzrahmen(letter, daten); }

    // A curve file of n points (value 5 x i + 3) read into the window.
    void dateikurve(int n)
    {
        QByteArray b = "; Testkurve\r\n";
        for (int i = 1; i <= n; ++i)
            b += QByteArray::number((5 * i + 3) & 0xFF) + "\r\n";
        QDir().mkpath(this->ordner.file(QStringLiteral("Motorkennlinien")));
        this->ordner.write(QStringLiteral("Motorkennlinien/test.txt"), b);
        plat::setComboText(this->w->Combo2, QStringLiteral("test.txt"));
        this->w->Command5->click();
        ASSERT_EQ(this->w->SollAnzahl, std::min(n, 41));
    }

    QStringList meldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << this->w->Meldung(i);
        return l;
    }

    // The labels of a control array, joined by "|".
    static QString reihe(const plat::ControlArray<QLabel>& labels)
    {
        QStringList l;
        for (const auto& [i, label] : labels.items())
            l << label->text();
        return l.join('|');
    }

    // Asks the live status as the case says: one query goes out, the window
    // shows what the case expects and takes the next query.
    void statusZeigt(const Statusantwort<Sim>& f)
    {
        f.antwort(this->geraet);
        this->w->Check2->setChecked(f.werkszustand);
        this->w->Label26->setText(QStringLiteral("alt"));

        this->w->Command10->click();

        EXPECT_EQ(empfangen(), QList<QByteArray>{QByteArray::fromHex("023f52ff03")});
        EXPECT_EQ(reihe(this->w->Label20), QString::fromLatin1(f.empfaenger));
        EXPECT_EQ(reihe(this->w->Label45), QString::fromLatin1(f.reihe45));
        EXPECT_EQ(this->w->Label26->text(), QString::fromUtf8(f.volt).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        EXPECT_EQ(this->w->Label27->text(), QString::fromLatin1(f.einheit));
        EXPECT_TRUE(this->w->Command10->isEnabled());
        EXPECT_TRUE(scripted().texts().isEmpty());
    }

    // With local or remote already chosen, sends the case's remote record:
    // exactly that record goes out, logged in the status window, no message.
    template <int Kanaele>
    void remoteSendet(const Remotesatz<Kanaele>& f)
    {
        plat::setComboText(this->w->Combo6, QString::fromLatin1(f.gueltigkeit));
        for (int k = 0; k < Kanaele; ++k)
            this->w->HScroll1(k)->setValue(f.werte[k]);

        this->w->Command9->click();

        const QByteArray satz = QByteArray::fromHex(f.erwartet);
        EXPECT_EQ(empfangen(), QList<QByteArray>{satz});
        EXPECT_EQ(this->w->Label7->text(), zeile(QStringLiteral("Remote-Kommando: "), satz));
        EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    }

    // The device answers as the case says; the upload goes through without a
    // message and the window holds what the case checks.
    void uploadGelingt(const Uploadannahme<Fenster, Sim>& f)
    {
        f.antwort(this->geraet);

        this->w->Command3->click();

        EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        EXPECT_TRUE(this->w->Command4->isEnabled());
        f.pruefe(this->w);
    }

    // After an upload the box gets the case's text: the download sends
    // nothing and its one message names the field.
    void downloadVerweigert(const Downloadverweigerung<Fenster>& f)
    {
        hochladen();
        f.box(this->w)->setText(QString::fromUtf8(f.text));

        this->w->Command4->click();

        EXPECT_TRUE(empfangen().isEmpty());
        ASSERT_EQ(scripted().texts().size(), 1);
        EXPECT_TRUE(scripted().texts().first().contains(QStringLiteral("\"%1\"").arg(f.feld)))
            << scripted().texts().first().toStdString();
    }
};
