// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main() of a Qt test program: GoogleTest with a QApplication that
// exists only while the tests run, so that listing them needs no display.
// Each program names its scale factor, whatever the caller's scaling.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace kelvora::gui::testing {

class QtApplication : public ::testing::Environment {
public:
    // scaleFactor "1": one device pixel per logical pixel.
    QtApplication(char* name, const char* scaleFactor) : name_(name), scaleFactor_(scaleFactor) {}

    void SetUp() override {
        qputenv("QT_SCALE_FACTOR", scaleFactor_);
        // At scale 1 nothing may scale; at any other the factor must apply.
        if (qstrcmp(scaleFactor_, "1") == 0)
            qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        else
            qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        argv_[0] = name_;
        app_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { app_.reset(); }

private:
    char* name_;
    const char* scaleFactor_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline int runQtTests(int argc, char** argv, const char* scaleFactor) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtApplication(argv[0], scaleFactor));
    return RUN_ALL_TESTS();
}

}  // namespace kelvora::gui::testing
