#pragma once
// Sets a widget's style sheet only when it differs from the one the widget
// has. Each setStyleSheet parses the sheet again, repolishes the widget and
// reloads its images, and the status readers apply a whole screen on every
// reply, most of it unchanged. The widget's own sheet is the memory, so a
// sheet set by any other way is compared too. Returns whether it was set.

class QString;
class QWidget;

bool restyle(QWidget *widget, const QString &sheet);
