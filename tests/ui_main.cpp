#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// QTest remembers pressed mouse buttons across tests (events sent to widgets never reach
// the application's own button state): a test that leaves one held makes later tests draw
// with it. Such a test fails here, where it ends, and the buttons are let go for the rest.
class NoHeldButtons : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (QTestPrivate::qtestMouseButtons != Qt::NoButton ||
            QGuiApplication::mouseButtons() != Qt::NoButton)
            ADD_FAILURE() << test.name() << " left a mouse button held";
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
    }
};

} // namespace

// Widget tests run on the offscreen platform unless a display is asked for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoHeldButtons);
    return RUN_ALL_TESTS();
}
