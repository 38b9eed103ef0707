// What the picture and document code adds to QtCoreHeaders.h (see there).
#pragma once

#include "QtCoreHeaders.h"

#include <QColor>
#include <QDrag>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>
#include <QWindow>
