// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/diagnostics.h"

#include <QtTest>

#include <string>
#include <thread>

// Checks who receives a diagnostic line: the innermost open capture, a redirect that covers all
// threads, or standard output when nobody listens. The listeners are locals, so leaving a scope
// ends them in reverse order and the next case starts with none. Each case prints through
// p3tDiagnostic or p3tDetail and compares the whole collected text.
class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    void innermostCaptureReceives() {
        diagnosticsCapture outer;
        p3tDiagnostic("*** outer %d\n", 1);
        std::string inner_text;
        {
            diagnosticsCapture inner;
            p3tDiagnostic("*** inner %s\n", "two");
            inner_text = inner.finish();
        }
        p3tDiagnostic("*** outer %d\n", 3);
        QCOMPARE(inner_text, std::string("*** inner two\n"));
        QCOMPARE(outer.finish(), std::string("*** outer 1\n*** outer 3\n"));
    }

    void finishEndsTheCapture() {
        diagnosticsCapture outer;
        diagnosticsCapture inner;
        p3tDiagnostic("kept\n");
        QCOMPARE(inner.finish(), std::string("kept\n"));
        // The inner object is still in scope, but finish() has ended it, so this line must reach
        // the outer capture and a second finish() gives an empty text.
        p3tDiagnostic("after\n");
        QCOMPARE(inner.finish(), std::string());
        QCOMPARE(outer.finish(), std::string("after\n"));
    }

    void redirectTakesEveryThread() {
        std::string seen;
        {
            // The worker appends to seen without a lock; join() before the comparison is what
            // makes reading it safe.
            diagnosticsRedirect redirect([&](std::string_view text) { seen.append(text); });
            std::thread worker([] { p3tDiagnostic("*** Uncompress failure: =%d\n", -3); });
            worker.join();
        }
        QCOMPARE(seen, std::string("*** Uncompress failure: =-3\n"));
    }

    // A thread made quiet drops its own lines, even into a redirect, and no other's.
    void quietThreadDropsOnlyItsOwn() {
        diagnosticsCapture capture;
        std::thread worker([] {
            const diagnosticsQuietHere quiet;
            p3tDiagnostic("*** from the quiet thread\n");
            { const diagnosticsQuietHere nested; }
            p3tDiagnostic("*** still quiet\n");
        });
        worker.join();
        p3tDiagnostic("*** from this thread\n");
        std::thread after([] { p3tDiagnostic("*** once the quiet is gone\n"); });
        after.join();
        QCOMPARE(capture.finish(), std::string("*** from this thread\n*** once the quiet is gone\n"));
    }

    // The conversion's row length is for those who listen, never for standard output.
    void detailsReachRedirectsOnly() {
        diagnosticsCapture capture;
        p3tDetail("%d\n", 1920);
        p3tDiagnostic("*** reader line\n");
        QCOMPARE(capture.finish(), std::string("1920\n*** reader line\n"));
    }
    void detailsStayOffStandardOutput() {
        // This function runs in two processes: the parent starts a child by this function's name,
        // and the child prints and returns here. Without the return the child would go on to start
        // a child itself.
        if (inStandardOutputChild()) {
            p3tDetail("%d\n", 192);
            p3tDiagnostic("*** shown\n");
            return;
        }
        const childOutput child = runInStandardOutputChild("detailsStayOffStandardOutput");
        QVERIFY2(child.finished, child.log.c_str());
        QCOMPARE(child.printed, std::string("*** shown\n"));
    }

    void longLinesStayWhole() {
        // Long enough that formatting through a small fixed buffer would cut the name or lose the
        // newline.
        const std::string name(3000, 'x');
        diagnosticsCapture capture;
        p3tDiagnostic("*** Unknown IconElement attribute: %s\n", name.c_str());
        QCOMPARE(capture.finish(), "*** Unknown IconElement attribute: " + name + "\n");
    }
};

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
