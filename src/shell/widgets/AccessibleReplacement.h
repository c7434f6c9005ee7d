// Giving a control an accessible interface of our own.
#pragma once

class QAccessibleInterface;

// Makes replacement the interface assistive tools get for its object from
// now on. Qt makes an interface for a control as soon as a tool (or a change
// reported while one is active) asks for it, and keeps it: that one is
// dropped first.
void replaceAccessibleInterface(QAccessibleInterface* replacement);
