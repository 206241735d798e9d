#pragma once
// A converter window as the program shows it, in a fresh settings folder of its own, with the
// error boxes it would show captured instead of run.

#include "GuiTestEnvironment.h"
#include "window/qt/MenzarUnit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace menzar {

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        setenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData(), 1);
    }

    // A new window of the program at programPath (this test program when empty), shown; the one
    // shown before is destroyed without closing.
    TForm1& ShowWindow(std::string programPath = {}) {
        form_.reset();
        if (programPath.empty())
            programPath = QCoreApplication::applicationFilePath().toStdString();
        form_ = std::make_unique<TForm1>(std::move(programPath),
                                         [this](const QString& text) { errorBoxes_ << text; });
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        return *form_;
    }

    template <typename Control> Control& Get(const char* name) const {
        auto* control = form_->findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr) throw std::logic_error(std::string("no control ") + name);
        return *control;
    }

    static QStringList Lines(const QAbstractItemView& list) {
        QStringList lines;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            lines << list.model()->index(row, 0).data().toString();
        return lines;
    }

    QTemporaryDir config_;
    QStringList errorBoxes_;
    std::unique_ptr<TForm1> form_;
};

} // namespace menzar
