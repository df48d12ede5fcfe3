import QtQuick
import QtQuick.Controls
import Zolvek.Core

// Shows the navigator's route stack with the toolkit's default transitions. Each page reports
// to the navigator once it has left the screen, which closes the controllers of its route.
StackView {
    id: view

    Accessible.ignored: true

    // Opened when the view starts; routes left over from an earlier view are replaced.
    property string initialRoute: "/"

    // Pages loaded ahead (Navigator.prepare), by address, until they are shown.
    property var preparedPages: ({})

    function track(page, routeId) {
        if (!page)
            return
        page.StackView.removed.connect(() => Navigator.pageRemoved(routeId))
    }

    // Back as the user asks for it (back arrow, Escape, Alt+Left): a showing snack bar goes
    // first, then an open side menu, then the route.
    function goBack() {
        // Only the pages in the frame have a menu; the splash has none.
        const page = view.currentItem as AppScaffold
        if (!SnackBar.showing && page && page.closeMenu())
            return
        Navigator.back()
    }

    Connections {
        target: Navigator
        function onPushRequested(page, routeId) {
            view.track(view.push(page), routeId)
            delete view.preparedPages[page]
        }
        function onPopRequested() {
            view.pop()
        }
        function onReplaceAllRequested(page, routeId) {
            view.track(view.replace(null, page), routeId)
            delete view.preparedPages[page]
        }
        function onReplaceTopRequested(page, routeId) {
            view.track(view.replace(page), routeId)
            delete view.preparedPages[page]
        }
        function onPrepareRequested(page) {
            // Held until the page is shown: the engine keeps the loaded types while it is.
            view.preparedPages[page] = Qt.createComponent(page, Component.Asynchronous)
        }
    }

    Component.onCompleted: {
        // Not attached yet: the controllers of left-over routes close at once.
        Navigator.offAllNamed(initialRoute)
        Navigator.viewAttached = true
    }
    Component.onDestruction: Navigator.viewAttached = false
}
