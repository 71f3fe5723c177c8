#include <QApplication>
#include <gtest/gtest.h>

namespace {

// QTest remembers pressed mouse buttons across tests: a test that leaves one held makes
// later tests draw with it. Such a test fails here, where it ends.
class NoHeldButtons : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            ADD_FAILURE() << test.name() << " left a mouse button held";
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
