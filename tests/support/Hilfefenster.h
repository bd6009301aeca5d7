#pragma once
// A window shown in a fresh program folder with a stand-in browser that
// records what it was started with, for the tests of its help labels: the
// "?" beside a mode opens the mode's support picture, the "?" in " DOC " the
// manual, each call logged in the status window.
#include "app/Testbrowser.h"
#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

template <class Fenster, class Basis = ::testing::Test>
class Hilfefenster : public Basis {
protected:
    // ini: the settings file written before the window loads; none if null.
    explicit Hilfefenster(const char* ini = nullptr) : ini_(ini) {}

    void SetUp() override
    {
        ordner.useAsProgramFolder();
        if (ini_)
            ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), ini_);
        Grund::Browserpfad = browser.programm();
        Grund::Webseite = QStringLiteral("http://seite.example/service");
        Grund::WebAktiv = true;
        w = plat::Forms::instance<Fenster>();
        w->show();
        scripted().clear();
    }
    void TearDown() override
    {
        if (plat::Forms::isLoaded<Fenster>())
            plat::Forms::unload<Fenster>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::Browserpfad.clear();
        Grund::WebAktiv = false;
    }

    // Clicks a help label the way the user does; the browser's record of the
    // previous call is removed first.
    void klicke(QWidget* label)
    {
        QFile::remove(ordner.file(QStringLiteral("browser/argumente.txt")));
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // One status entry as the status window writes it.
    QString eintrag(const QString& text) const
    {
        return QStringLiteral(" ") + w->Meldung(0) + StatusWindow::teileBeschriftung(text) + QStringLiteral("   ");
    }

    // The "?" that stands beside mode option m.
    plat::ClickLabel* hilfeNeben(int m)
    {
        QRadioButton* o = w->Option11(m);
        for (const auto& [i, l] : w->Label49.items())
            if (l->parentWidget() == o->parentWidget() && l->y() == o->y())
                return l;
        return nullptr;
    }

    TempFolder ordner;
    Testbrowser browser{ordner.file(QStringLiteral("browser"))};
    Fenster* w = nullptr;

private:
    const char* ini_;
};
