import QtQuick
import QtTest
import Zolvek
import Zolvek.Core
import Zolvek.Test

// The route layer through a real StackView: controllers' lifecycle, the current route opened
// again, back with a snack bar showing, replacing all routes.
TestCase {
    id: testCase

    name: "RouteView"
    width: 800
    height: 600
    // Objects made in a case are its children: they show only when it does.
    visible: true
    when: windowShown

    Component {
        id: shellComponent

        Item {
            property alias view: view

            anchors.fill: parent
            RouteView {
                id: view
                anchors.fill: parent
                initialRoute: "/one"
            }
            SnackBarHost {
                anchors.fill: parent
            }
        }
    }

    // Waits end as soon as their condition holds; the bound only stops a run that would hang.
    readonly property int settleTimeout: 30000

    function init() {
        TestShell.reset()
        TestShell.useTestRoutes()
    }

    function cleanup() {
        TestShell.reset()
    }

    function openView() {
        const shell = createTemporaryObject(shellComponent, testCase)
        verify(shell)
        tryCompare(shell.view, "busy", false)
        return shell.view
    }

    function entries(prefix) {
        return TestShell.journal.filter(entry => entry.startsWith(prefix))
    }

    function test_controllerIsInitialisedReadiedAndClosedOnceItsPageIsGone() {
        const view = openView()
        tryCompare(TestShell, "journal", ["/one.binding", "/one.onInit", "/one.onReady"])
        verify(view.currentItem.controller)

        Navigator.toNamed("/two")
        compare(view.depth, 2)
        tryVerify(() => entries("/two").length === 3)
        compare(entries("/two"), ["/two.binding", "/two.onInit", "/two.onReady"])
        tryCompare(view, "busy", false)

        Navigator.back()
        // The page is still moving out: its controller stays until the view has let it go.
        verify(view.busy)
        compare(entries("/two.onClose").length, 0)
        tryCompare(view, "busy", false)
        tryVerify(() => entries("/two.onClose").length === 1)
        compare(Navigator.routeNames, ["/one"])
        compare(entries("/one.onClose").length, 0)
        verify(Controllers.find("controller/two") === null)
    }

    function test_aPreparedPageIsLoadedAheadAndShownWhenItsRouteOpens() {
        const view = openView()
        Navigator.prepare("/two")
        const prepared = () => Object.values(view.preparedPages)
        compare(prepared().length, 1)
        tryVerify(() => prepared()[0].status === Component.Ready, settleTimeout)
        // Loading ahead opens nothing: no binding, no controller, the same stack.
        compare(entries("/two").length, 0)
        compare(Navigator.routeNames, ["/one"])

        Navigator.toNamed("/two")
        compare(view.depth, 2)
        compare(prepared().length, 0)
        tryVerify(() => entries("/two.onReady").length === 1)
    }

    function test_openingTheCurrentRouteAgainIsIgnored() {
        const view = openView()
        Navigator.toNamed("/two")
        tryCompare(view, "busy", false)
        const page = view.currentItem

        Navigator.toNamed("/two")
        compare(view.depth, 2)
        compare(view.busy, false)
        verify(view.currentItem === page)
        compare(Navigator.routeNames, ["/one", "/two"])
        compare(entries("/two.binding").length, 1)
    }

    SignalSpy {
        id: closeRequests
        target: SnackBar
        signalName: "closeRequested"
    }

    function test_backClosesAShowingSnackBarInsteadOfTheRoute() {
        const view = openView()
        Navigator.toNamed("/two")
        tryCompare(view, "busy", false)

        verify(SnackBar.show("failed"))
        closeRequests.clear()
        Navigator.back()
        compare(Navigator.currentRoute, "/two")
        compare(view.depth, 2)
        // Asked to move out now rather than after its time on screen.
        compare(closeRequests.count, 1)
        tryCompare(SnackBar, "showing", false, settleTimeout)

        Navigator.back()
        compare(Navigator.currentRoute, "/one")
        tryCompare(view, "depth", 1)
    }

    function test_replacingAllRoutesLeavesOneAndClosesTheOthersControllers() {
        const view = openView()
        Navigator.toNamed("/two")
        tryCompare(view, "busy", false)
        tryVerify(() => entries("/two.onReady").length === 1)

        Navigator.offAllNamed("/three")
        compare(Navigator.routeNames, ["/three"])
        tryCompare(view, "busy", false)
        compare(view.depth, 1)
        compare(view.currentItem.route, "/three")
        tryVerify(() => entries("/one.onClose").length === 1 && entries("/two.onClose").length === 1)
        tryVerify(() => entries("/three.onReady").length === 1)
        compare(entries("/three.onClose").length, 0)
        verify(Controllers.find("controller/one") === null)
        verify(Controllers.find("controller/two") === null)
    }
}
