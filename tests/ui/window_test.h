#pragma once
// The window tests build into one executable, whose first argument names the test file to run (its name without
// ".cpp"); ctest starts it once per file, so each file still runs in a process and an application of its own.
// A test file ends with ZT_WINDOW_TEST(ItsTestClass) where a lone Qt Test file would say QTEST_MAIN.
#include <QString>
#include <QtTest>
#include <string>

namespace zt::test {

// A text of the program's core as the window shows it.
inline QString q(const std::string& s) { return QString::fromStdString(s); }

using WindowTestMain = int (*)(int argc, char* argv[]);

// Notes the test of the file at `file` (a path; its name without folder and extension names the test). Returns true
// so that a file can call it in the initialiser of a variable at namespace scope.
bool RegisterWindowTest(const char* file, WindowTestMain run);

}  // namespace zt::test

// What QTEST_MAIN would run in main(): the class's initMain(), the application with Qt Test's attributes, the test.
#define ZT_WINDOW_TEST(TestObject)                                                                           \
    namespace {                                                                                              \
    const bool zt_window_test_##TestObject = ::zt::test::RegisterWindowTest(__FILE__, [](int argc, char* argv[]) { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        QTEST_MAIN_SETUP()                                                                                   \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    });                                                                                                      \
    }
