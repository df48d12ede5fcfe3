import QtQuick

// The route under the pages being tested.
Item {}
