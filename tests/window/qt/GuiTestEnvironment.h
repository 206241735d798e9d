#pragma once
// The process a window test runs in, set up as the program sets itself up: a private temporary
// home (documents and settings folders), the Qt application, and the program's modules started
// in their order. Included by exactly one file of each window test program.

#include "app/ProcessModules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace menzar {

class TGuiTestEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        home_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home_->isValid());
        setenv("HOME", home_->path().toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", home_->filePath(".config").toLocal8Bit().constData(), 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
        modules_ = std::make_unique<TProcessModules>();
    }

    void TearDown() override {
        modules_.reset();
        application_.reset();
        home_.reset();
    }

private:
    int argc_ = 1;
    char programName_[5] = "test";
    char* argv_[2] = {programName_, nullptr};
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<TProcessModules> modules_;
};

inline testing::Environment* const GuiTestEnvironment =
    testing::AddGlobalTestEnvironment(new TGuiTestEnvironment);

} // namespace menzar
