#pragma once
// A row of the device-window table as a test fixture: the window on its
// simulated device, in a working folder whose INI file names port 7.
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

class Tafelzeile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        b = bedienungFuer(GetParam());
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                     "[COMPORT]\r\n" + b->angaben().iniSchluessel.toLatin1() + "=7\r\n");
        scripted().clear();
    }
    void TearDown() override { b.reset(); }

    TempFolder ordner;
    std::unique_ptr<Fensterbedienung> b;
};
