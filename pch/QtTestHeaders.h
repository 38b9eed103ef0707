// The parts of QtTest that every test uses, for the tests' precompiled headers. Not <QTest>
// itself: it brings qtestmouse.h, whose behaviour a test may choose with a macro defined before
// its own include (QTEST_QPA_MOUSE_HANDLING), which a header compiled beforehand would ignore.
#pragma once

#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
#include <QtTest/qtestdata.h>
#include <QtTest/qtesteventloop.h>
