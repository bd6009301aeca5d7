#pragma once
// A row of the device-window table as a test fixture: the window on its
// simulated device, in a working folder whose INI file names port 7.
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

class Zeile : public ::testing::Test {
protected:
    void lade(const std::string& name)
    {
        b = bedienungFuer(name);
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                     "[COMPORT]\r\n" + b->angaben().iniSchluessel.toLatin1() + "=7\r\n");
        scripted().clear();
    }
    void TearDown() override { b.reset(); }

    TempFolder ordner;
    std::unique_ptr<Fensterbedienung> b;
};

// The row named by the test's parameter.
class Tafelzeile : public Zeile, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { lade(GetParam()); }
};
