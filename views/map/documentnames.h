/*
 * Ties the C++ side to the QML documents by text: constants say which document to look in, which
 * object to find there, and which property or function to use on it. Qt matches these names at run
 * time, so a string that no longer agrees with its document still compiles and shows up only when
 * used, for example as a null object or a failed call. Three small types keep object, property and
 * function names apart and convert to the string a Qt call takes. Often two groups work together:
 * one names the object, the other lists the members of the document it is made from. The values
 * are constants, so no state is shared, but a group that borrows another group's path must stand
 * below it.
 */
#pragma once

#include <QString>

// The names the scene controller and its helpers use on the documents: the
// object names they find items by and the properties and functions they
// reach on them, grouped by the document that declares them. A group with
// kObject reaches that object of its document; one without it, the
// document's root. An object name stands in the group of the document that
// names the object, its members in the group of the document that declares
// them.
//
// Names made at run time are not listed: a task node's object name is its
// task uid, a context pill's its context uid, and a selection picker is the
// one whose name the document passes with its request.
//
// The names test reads this file: one declaration each, in the forms below.

namespace MapDocuments {

// An object name; one made later by a loader is not in its document's tree
// until the loader has run.
struct DocumentObject
{
    // The value is relative to the document that names the object, not to the whole window. The
    // settings panels, for instance, are InTree in their page, although the File backstage is
    // itself Loaded. Being unscoped and nested, the values are written DocumentObject::Loaded.
    enum Making { InTree, Loaded };

    // A QString because Qt keeps and searches object names in that type. The entries below are
    // therefore inline const rather than constexpr: the program has one shared object for each
    // name, not a copy in each source file.
    QString name;
    // Must stay the second field, as entries are filled by position: {name} alone gives InTree,
    // {name, DocumentObject::Loaded} overrides it. Swapping the two fields would break each entry.
    Making making = InTree;

    // Hands out a reference to the entry's own string, so nothing is copied and the result lives
    // as long as the entry. The conversion drops the making value, so code that cares about the
    // loader must read it from the entry. A template that deduces its argument type sees
    // DocumentObject, not QString, and needs the name field spelled out.
    operator const QString &() const { return name; }
};

// Has the same shape as DocumentFunction but is a type of its own: a parameter declared as one
// refuses the other at compile time. Where a parameter is a plain const char *, both convert and
// that check is lost.
struct DocumentProperty
{
    // Points at a string literal, which lasts for the whole run, so the struct owns nothing and
    // may be copied freely. An entry built from a temporary buffer would dangle.
    const char *name;

    // Lets an entry go straight into calls such as QObject::property and QObject::setProperty.
    // Comparing two converted names with == compares addresses, not text, so compare the
    // characters instead.
    constexpr operator const char *() const { return name; }
};

// Holds the bare function name, "show" and not "show()", which is the form
// QMetaObject::invokeMethod takes. Number and types of the arguments are not recorded here, so the
// caller has to match them to the function in the document.
struct DocumentFunction
{
    const char *name;

    constexpr operator const char *() const { return name; }
};

}

// The main window around the container, in each of its variants.
namespace MapDocuments::MainWindow {
// A group with kDocuments lists what its documents have in common. A member that only some
// variants have goes into a group with a shorter list: the keyboard functions stand under two of
// these four paths, uiStyle under one. Adding a name here means that each of the four documents
// has to provide it.
constexpr const char *kDocuments[] = {"qrc:/QMLUI/mainWindows.qml", "qrc:/QMLUI/main.qml",
                                      "qrc:/QMLUI/mainWindowsRT.qml", "qrc:/QMLUI/mainOSX.qml"};
// Loaded, so the order matters: call kLoadFilePicker on the window's root first, then search for
// this name, then use the FileBrowser members on what was found. A search before the loader has
// run gives null. The template picker follows the same path with kLoadTemplatePicker and the
// TemplateBrowser group.
inline const DocumentObject kFilePicker{QStringLiteral("applicationFilePicker_"), DocumentObject::Loaded};
inline const DocumentObject kTemplatePicker{QStringLiteral("applicationTemplatePicker_"), DocumentObject::Loaded};
constexpr DocumentFunction kLoadFilePicker{"loadFilePicker"};
constexpr DocumentFunction kLoadTemplatePicker{"loadTemplatePicker"};
// The dialog helper's part: the handler property of each dialog kind, which
// holds the waiting helper, and the functions that fill, show and read the
// three dialogs.
constexpr DocumentProperty kMessageDialogHandler{"messageDialogHandler"};
// The text input dialog is spelled differently in each role: "messageInputHandler" for its
// handler, "textInputDialog_" for the object, "prepInputDialog" and "showInputDialogWithButtons"
// for its functions. Match them by role, as one name cannot be built from another.
constexpr DocumentProperty kMessageInputHandler{"messageInputHandler"};
constexpr DocumentProperty kMessageRatingInputHandler{"messageRatingInputHandler"};
// The dialog objects themselves, once the window has made them.
constexpr DocumentProperty kMessageDialog{"messageDialog_"};
// A property of the window's root that holds the dialog, not an object name, so it is read with a
// property call and not with a search. Until the window has made the dialog there is none to get,
// and the reader must allow for that.
constexpr DocumentProperty kTextInputDialog{"textInputDialog_"};
constexpr DocumentProperty kRatingInputDialog{"ratingInputDialog_"};
// The three kinds differ in what can be read back: this list has no read function for the message
// dialog, one for the text input and four for the rating.
constexpr DocumentFunction kPrepMessageDialog{"prepMessageDialog"};
constexpr DocumentFunction kShowMessageDialogWithButtons{"showMessageDialogWithButtons"};
constexpr DocumentFunction kPrepInputDialog{"prepInputDialog"};
constexpr DocumentFunction kShowInputDialogWithButtons{"showInputDialogWithButtons"};
// A function and not a property, so it has to be invoked and its result collected. A QML function
// without type annotations returns a QVariant, and the receiving variable must be of that type for
// the call to match.
constexpr DocumentFunction kInputGetLastValue{"inputGetLastValue"};
constexpr DocumentFunction kPrepRatingInputDialog{"prepRatingInputDialog"};
// The only show function of the three that ends in "WithDefaultButtons"; the other two end in
// "WithButtons".
constexpr DocumentFunction kShowRatingInputDialogWithDefaultButtons{"showRatingInputDialogWithDefaultButtons"};
constexpr DocumentFunction kRatingInputGetLastRatingValue{"ratingInputGetLastRatingValue"};
constexpr DocumentFunction kRatingInputGetLastReviewValue{"ratingInputGetLastReviewValue"};
constexpr DocumentFunction kRatingInputGetLastReplyValue{"ratingInputGetLastReplyValue"};
constexpr DocumentFunction kRatingInputGetLastRateOnAppStoreValue{"ratingInputGetLastRateOnAppStoreValue"};
}

// The touch variants of the main window: their on-screen keyboard. The
// desktop window has none, and the calls change nothing there.
namespace MapDocuments::TouchMainWindow {
// Both paths also stand in MainWindow::kDocuments, so these windows have the members of that group
// as well as the two here.
constexpr const char *kDocuments[] = {"qrc:/QMLUI/main.qml", "qrc:/QMLUI/mainWindowsRT.qml"};
// Missing from the other variants of the window, so code that runs in each of them must accept
// that the call finds no such function.
constexpr DocumentFunction kHideInputMethod{"hideInputMethod"};
constexpr DocumentFunction kShowInputMethod{"showInputMethod"};
}

// The macOS variant of the main window: it alone follows the library's look.
namespace MapDocuments::MacMainWindow {
// Also one of the paths in MainWindow::kDocuments: this window takes that group's members and adds
// one property.
constexpr char kDocument[] = "qrc:/QMLUI/mainOSX.qml";
constexpr DocumentProperty kUiStyle{"uiStyle"};
}

// The file picker the main window loads.
namespace MapDocuments::FileBrowser {
// No kObject here, because the window that loads the picker gives it its name: find it by
// MainWindow::kFilePicker, then use these members on it.
constexpr char kDocument[] = "qrc:/QMLUI/FileBrowser/FileBrowser.qml";
constexpr DocumentProperty kItemUID{"itemUID"};
constexpr DocumentProperty kOperationMode{"operationMode"};
// TemplateBrowser has a constant with the same text. They belong to different documents, so
// renaming the function in one leaves the other as it is.
constexpr DocumentFunction kShow{"show"};
}

// The main window's message dialog: what its badge shows ("done",
// "warning" or none).
namespace MapDocuments::KDDialog {
constexpr char kDocument[] = "qrc:/QMLUI/KDDialog.qml";
// Set on the dialog object, not on the window: read MainWindow::kMessageDialog from the window's
// root first, then use this name on the object it holds.
constexpr DocumentProperty kBadge{"badge"};
}

// The template picker the main window loads.
namespace MapDocuments::TemplateBrowser {
constexpr char kDocument[] = "qrc:/QMLUI/FileBrowser/TemplateBrowser.qml";
constexpr DocumentProperty kTemplateModel{"templateModel"};
constexpr DocumentProperty kUserDefinedTemplatesFolder{"userDefinedTemplatesFolder"};
// Separate from the folder itself, so code that changes the folder has to set this one too, or the
// picker shows the state of the previous folder.
constexpr DocumentProperty kUserDefinedTemplatesFolderExists{"userDefinedTemplatesFolderExists"};
constexpr DocumentFunction kHide{"hide"};
constexpr DocumentFunction kShow{"show"};
}

// The main container: its state and the functions it forwards to its
// regions.
namespace MapDocuments::MapExtContainer {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtContainer.qml";
// Several groups below reach into the same tree but start from other names. The members of this
// group exist on this object only, so a property set on a child by mistake would not reach it.
inline const DocumentObject kObject{QStringLiteral("mapLayoutItem")};
constexpr DocumentFunction kMakePanels{"makePanels"};
// Five parts have such a pair, a dark style and a solid background colour: action bar, filter bar,
// inspector, library and top bar. The style names are plain, while the colour names end in an
// underscore in the document that the constants leave out.
constexpr DocumentProperty kActionBarDarkUIStyle{"actionBarDarkUIStyle"};
constexpr DocumentProperty kActionBarHeight{"actionBarHeight"};
constexpr DocumentProperty kActionBarSolidBackgroundColor{"actionBarSolidBackgroundColor_"};
constexpr DocumentProperty kFilterBarDarkUIStyle{"filterBarDarkUIStyle"};
constexpr DocumentProperty kFilterBarSolidBackgroundColor{"filterBarSolidBackgroundColor_"};
constexpr DocumentProperty kFrozenGlassHeldBack{"frozenGlassHeldBack"};
constexpr DocumentProperty kHiddenByProtection{"hiddenByProtection"};
constexpr DocumentProperty kInDragOperation{"inDragOperation"};
constexpr DocumentProperty kInspectorDarkUIStyle{"inspectorDarkUIStyle"};
constexpr DocumentProperty kInspectorSolidBackgroundColor{"inspectorSolidBackgroundColor_"};
constexpr DocumentProperty kIsValidDropTarget{"isValidDropTarget"};
constexpr DocumentProperty kLibraryDarkUIStyle{"libraryDarkUIStyle"};
constexpr DocumentProperty kLibrarySolidBackgroundColor{"librarySolidBackgroundColor_"};
constexpr DocumentProperty kProjectDockVisible{"projectDockVisible"};
constexpr DocumentProperty kRibbonBarShowExpanded{"ribbonBarShowExpanded"};
constexpr DocumentProperty kRibbonBarVisible{"ribbonBarVisible"};
constexpr DocumentProperty kTopBarDarkUIStyle{"topBarDarkUIStyle"};
constexpr DocumentProperty kTopBarSolidBackgroundColor{"topBarSolidBackgroundColor_"};
// Not the pixelScaleFactor of nodes, lanes and panels, nor the map container's
// documentPixelScaleFactor. The three names stand on different objects and do not replace each
// other.
constexpr DocumentProperty kUiScaleFactor{"uiScaleFactor"};
constexpr DocumentFunction kCurrentSettingsOverlay{"currentSettingsOverlay"};
constexpr DocumentFunction kEndEditMode{"endEditMode"};
constexpr DocumentFunction kEndMenuGridEdit{"endMenuGridEdit"};
constexpr DocumentFunction kHideAllPicker{"hideAllPicker"};
constexpr DocumentFunction kHideRibbonBackstage{"hideRibbonBackstage"};
constexpr DocumentFunction kHideSettingsOverlays{"hideSettingsOverlays"};
constexpr DocumentFunction kHideSideBarRight{"hideSideBarRight"};
constexpr DocumentFunction kInitSideBarRight{"initSideBarRight"};
// The visibility checks are functions, so they are invoked for their result. Reading this name
// with QObject::property would give an invalid value, which converts to false and looks like a
// hidden overlay.
constexpr DocumentFunction kIsSettingsOverlayVisible{"isSettingsOverlayVisible"};
constexpr DocumentFunction kIsSideBarRightVisible{"isSideBarRightVisible"};
constexpr DocumentFunction kKeysToShownPicker{"keysToShownPicker"};
constexpr DocumentFunction kLoadHelpOverlay{"loadHelpOverlay"};
constexpr DocumentFunction kLoadInspector{"loadInspector"};
constexpr DocumentFunction kSetContextSettingsOverlayEnabled{"setContextSettingsOverlayEnabled"};
constexpr DocumentFunction kSetDashboardSettingsOverlayEnabled{"setDashboardSettingsOverlayEnabled"};
constexpr DocumentFunction kSetProjectSettingsOverlayEnabled{"setProjectSettingsOverlayEnabled"};
constexpr DocumentFunction kSetTitleOptionsMenuEnabled{"setTitleOptionsMenuEnabled"};
constexpr DocumentFunction kShowCloudLoginPicker{"showCloudLoginPicker"};
// The form ending in "At" is a function of its own beside the plain one, not an overload. The
// sharing picker comes in the same two forms, while the dashboard and swimlane pickers are listed
// with "At" only.
constexpr DocumentFunction kShowCloudLoginPickerAt{"showCloudLoginPickerAt"};
constexpr DocumentFunction kShowContextSettingsOverlay{"showContextSettingsOverlay"};
constexpr DocumentFunction kShowDashboardPickerForPanelUIDAt{"showDashboardPickerForPanelUIDAt"};
constexpr DocumentFunction kShowDashboardSettingsOverlay{"showDashboardSettingsOverlay"};
constexpr DocumentFunction kShowProjectSettingsOverlay{"showProjectSettingsOverlay"};
constexpr DocumentFunction kShowRibbonBackstage{"showRibbonBackstage"};
constexpr DocumentFunction kShowRibbonBackstageSettings{"showRibbonBackstageSettings"};
constexpr DocumentFunction kShowShareOnCloudPicker{"showShareOnCloudPicker"};
constexpr DocumentFunction kShowShareOnCloudPickerAt{"showShareOnCloudPickerAt"};
constexpr DocumentFunction kShowSideBarRight{"showSideBarRight"};
constexpr DocumentFunction kShowSwimlanePickerForSwimlaneUIDAt{"showSwimlanePickerForSwimlaneUIDAt"};
constexpr DocumentFunction kToggleSideBarRight{"toggleSideBarRight"};
constexpr DocumentFunction kUnloadHelpOverlay{"unloadHelpOverlay"};
}

// The plain colour behind the task area.
namespace MapDocuments::ContentAreaBackgroundColor {
// The same path as MapExtContainer, but another object in it. Groups are split by object, so one
// document can stand under several of them.
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtContainer.qml";
inline const DocumentObject kObject{QStringLiteral("contentAreaBackgroundColor")};
constexpr DocumentProperty kColor{"color"};
}

// The task area: its background.
namespace MapDocuments::TaskArea {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/TaskArea.qml";
inline const DocumentObject kObject{QStringLiteral("mapBackground")};
// Image, repeat and style are three separate properties of the background item. The plain colour
// behind the task area is yet another object, in ContentAreaBackgroundColor.
constexpr DocumentProperty kBackgroundImage{"backgroundImage"};
constexpr DocumentProperty kBackgroundRepeat{"backgroundRepeat"};
constexpr DocumentProperty kBackgroundStyle{"backgroundStyle"};
constexpr DocumentFunction kUpdate{"update"};
}

// The task area's scroll view.
namespace MapDocuments::MapScrollView {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/TaskArea.qml";
inline const DocumentObject kObject{QStringLiteral("mapScrollView")};
// The two leading underscores belong to the document's name and are left out of the constant. A
// search for the constant's name in the documents will not find it, so search for the string.
constexpr DocumentProperty kReadjustingSize{"__readjustingSize"};
constexpr DocumentProperty kTopInset{"topInset"};
constexpr DocumentProperty kViewportHeight{"viewportHeight"};
constexpr DocumentProperty kViewportWidth{"viewportWidth"};
// Pairs with kUnlockFlickable below. A path that locks the view has to reach the unlock on each
// way out, early returns included, or the view stays locked.
constexpr DocumentFunction kLockFlickable{"lockFlickable"};
constexpr DocumentFunction kMapGoToTopCorner{"mapGoToTopCorner"};
// Size and position of the map are functions, while kViewportHeight and kViewportWidth are
// properties. The first need an invoke and the second a property read; neither way works for the
// other.
constexpr DocumentFunction kMapHeight{"mapHeight"};
// MapExtInspector has functions with the same two names, so the object they are called on decides
// whose coordinates come back.
constexpr DocumentFunction kMapItemX{"mapItemX"};
constexpr DocumentFunction kMapItemY{"mapItemY"};
constexpr DocumentFunction kMapSetX{"mapSetX"};
constexpr DocumentFunction kMapSetY{"mapSetY"};
constexpr DocumentFunction kMapWidth{"mapWidth"};
constexpr DocumentFunction kMapX{"mapX"};
constexpr DocumentFunction kMapY{"mapY"};
// One setup function for each of five layouts: dashboard, kanban board, list, map and matrix. A
// new layout needs a name of its own here as well as the function in the document.
constexpr DocumentFunction kSetupFlickableForDashboard{"setupFlickableForDashboard"};
constexpr DocumentFunction kSetupFlickableForKanbanBoard{"setupFlickableForKanbanBoard"};
constexpr DocumentFunction kSetupFlickableForList{"setupFlickableForList"};
constexpr DocumentFunction kSetupFlickableForMap{"setupFlickableForMap"};
constexpr DocumentFunction kSetupFlickableForMatrix{"setupFlickableForMatrix"};
constexpr DocumentFunction kUnlockFlickable{"unlockFlickable"};
}

// The item the nodes are placed in.
namespace MapDocuments::MapContainer {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/TaskArea.qml";
inline const DocumentObject kObject{QStringLiteral("mapContainer")};
constexpr DocumentProperty kDocumentPixelScaleFactor{"documentPixelScaleFactor"};
// Ends in an underscore in the document, unlike the scale factor above.
constexpr DocumentProperty kSwipeActionOngoing{"swipeActionOngoing_"};
constexpr DocumentFunction kDisableDropMode{"disableDropMode"};
// The task nodes list a disableDropMode of their own but no function that enables it. Turning the
// mode off here is a call on the container, not on the nodes in it.
constexpr DocumentFunction kEnableDropMode{"enableDropMode"};
constexpr DocumentFunction kSetFocus{"setFocus"};
}

// The bars over the task area.
namespace MapDocuments::BarStack {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/BarStack.qml";
// These four entries name bars whose members stand elsewhere: MapExtButtonFilterBar, RibbonBar,
// MapExtScopeBar and MapExtTopBar. Those groups have no kObject because the name is given here,
// where the bar is placed.
inline const DocumentObject kButtonFilterBar{QStringLiteral("mapExtButtonFilterBar")};
inline const DocumentObject kRibbonBar{QStringLiteral("mapExtRibbonBar")};
inline const DocumentObject kScopeBar{QStringLiteral("mapExtScopeBar")};
inline const DocumentObject kTopBar{QStringLiteral("mapExtTopBar")};
}

// The scope bar's frame.
namespace MapDocuments::ScopeBarFrame {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/BarStack.qml";
// Differs from BarStack::kScopeBar only by the ending "Frame_". An exact name search keeps the two
// apart, but a pattern on the common beginning would match both.
inline const DocumentObject kObject{QStringLiteral("mapExtScopeBarFrame_")};
constexpr DocumentProperty kShowTemporary{"showTemporary"};
}

// The filter bar beside the task area.
namespace MapDocuments::MapFilterBar {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/BarStack.qml";
inline const DocumentObject kObject{QStringLiteral("mapFilterBar")};
constexpr DocumentProperty kSideBarButtonType{"sideBarButtonType"};
constexpr DocumentFunction kCollapseFilterBar{"collapseFilterBar"};
constexpr DocumentFunction kExpandFilterBar{"expandFilterBar"};
// Reads the selection, while kSetFilterBarPickerSelection writes it. Both are functions, so
// neither works as a property.
constexpr DocumentFunction kFilterBarPickerSelection{"filterBarPickerSelection"};
constexpr DocumentFunction kHideFilterBar{"hideFilterBar"};
constexpr DocumentFunction kSetFilterBarPickerSelection{"setFilterBarPickerSelection"};
constexpr DocumentFunction kShowFilterBar{"showFilterBar"};
}

// The ribbon.
namespace MapDocuments::RibbonBar {
// Reached through BarStack::kRibbonBar. The two groups that follow objects inside this document,
// the task type filter button and the search field, use the same path but search by their own
// names.
constexpr char kDocument[] = "qrc:/QMLUI/Map/RibbonBar.qml";
constexpr DocumentProperty kCurrentMapStyle{"currentMapStyle"};
constexpr DocumentProperty kCurrentPerspective{"currentPerspective"};
constexpr DocumentProperty kTaskStyleSelectionIconId{"taskStyleSelectionIconId"};
// Called on the ribbon's root. The scope bar has a search field too, activated through
// SearchFieldFrame::kActivate on the field's own frame, so the two calls take different objects.
constexpr DocumentFunction kActivateSearch{"activateSearch"};
constexpr DocumentFunction kDeactivateSearch{"deactivateSearch"};
}

// The ribbon's task type filter button.
namespace MapDocuments::RibbonButtonAIDFilter {
constexpr char kDocument[] = "qrc:/QMLUI/Map/RibbonBar.qml";
inline const DocumentObject kObject{QStringLiteral("ribbonButtonAIDFilter")};
// The ribbon's root has taskStyleSelectionIconId, a different property on a different object. This
// one must go to the button found by the name above.
constexpr DocumentProperty kCurrentSelectionIconId{"currentSelectionIconId"};
}

// The container's overlays: the File backstage, named by its loader.
namespace MapDocuments::Overlays {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/Overlays.qml";
// Loaded and named by the loader, so the backstage's own document does not carry this name. Until
// the loader has run the search gives null, and callers that only refresh the backstage need a
// check for that.
inline const DocumentObject kRibbonBackstage{QStringLiteral("mapExtRibbonBackstage"), DocumentObject::Loaded};
}

// The File backstage.
namespace MapDocuments::RibbonBackstage {
constexpr char kDocument[] = "qrc:/QMLUI/Map/RibbonBackstage.qml";
// The settings page has a function with the same name. The constants are separate, so a rename has
// to be followed in both groups.
constexpr DocumentFunction kReloadSettingsForCalendar{"reloadSettingsForCalendar"};
}

// The File backstage's settings page, and its settings panels by name.
namespace MapDocuments::RibbonBackstageSettingsMenu {
constexpr char kDocument[] = "qrc:/QMLUI/Map/RibbonBackstageSettingsMenu.qml";
// In the tree of this page without a further loader, so once the page exists its eight panels can
// be found by name.
inline const DocumentObject kGeneralPanel{QStringLiteral("settingsPanelGeneral_")};
inline const DocumentObject kTasklistPanel{QStringLiteral("settingsPanelTasklist_")};
inline const DocumentObject kLibraryPanel{QStringLiteral("settingsPanelLibrary_")};
// Has its underscore in front, whereas the other seven names carry it at the end. Building panel
// names from a common pattern would miss this one.
inline const DocumentObject kIntegrationPanel{QStringLiteral("_settingsPanelIntegration")};
inline const DocumentObject kReviewPanel{QStringLiteral("settingsPanelReview_")};
inline const DocumentObject kStoragePanel{QStringLiteral("settingsPanelStorage_")};
inline const DocumentObject kNetworkPanel{QStringLiteral("settingsPanelNetwork_")};
inline const DocumentObject kSecurityPanel{QStringLiteral("settingsPanelSecurity_")};
constexpr DocumentFunction kPreselectSection{"preselectSection"};
constexpr DocumentFunction kReloadSettingsForCalendar{"reloadSettingsForCalendar"};
}

// The settings window's document: the window class chooses its section.
namespace MapDocuments::AIModernSettingsDialog {
constexpr char kDocument[] = "qrc:/QMLUI/AIModernSettingsDialog.qml";
// Also a function of the backstage's settings page. Here it is called on the root of the window's
// document, so no object search comes first.
constexpr DocumentFunction kPreselectSection{"preselectSection"};
}

// The action bar's buttons the controller enables and checks by name, and
// the frame its cloud buttons name their points in. No window of this
// program places the bar; without its buttons the controller changes
// nothing.
namespace MapDocuments::ActionBar {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ActionBar.qml";
// The buttons take their flags through the ActionBarButton group: find the button by one of these
// names, then set checked or enabled on it. Each search has to be tested for null before that.
inline const DocumentObject kAuthorizeButton{QStringLiteral("authorizeButton")};
inline const DocumentObject kBarBackground{QStringLiteral("barBackground")};
inline const DocumentObject kUiStylePickerButton{QStringLiteral("uiStylePickerButton")};
}

// The action bar's image buttons and its style button declare both flags.
namespace MapDocuments::ActionBarButton {
constexpr const char *kDocuments[] = {"qrc:/QMLUI/Map/ActionBarButton.qml",
                                      "qrc:/QMLUI/Map/ActionBarUIStyleButton.qml"};
// Both documents in the list have these two flags, so the controller can treat an image button and
// the style button alike without asking which it found.
constexpr DocumentProperty kChecked{"checked"};
constexpr DocumentProperty kEnabled{"enabled"};
}

// Action bar buttons the controller knows by name that no document of this
// program has.
namespace MapDocuments::UnplacedActionBarButtons {
constexpr char kDocument[] = "";
// QObject::findChild returns null for a name that no object carries. Code that asks for one of
// these four buttons must take null as its normal answer, not as an error.
inline const DocumentObject kAddButton{QStringLiteral("addButton")};
inline const DocumentObject kDeleteButton{QStringLiteral("deleteButton")};
inline const DocumentObject kQuickAddButton{QStringLiteral("quickAddButton")};
inline const DocumentObject kShowCompletedToggleButton{QStringLiteral("showCompletedToggleButton")};
}

// The scope bar.
namespace MapDocuments::MapExtScopeBar {
// No members stand here: the bar's search field and scope choices are objects of their own and
// have the two groups that follow. The bar's object name is BarStack::kScopeBar.
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtScopeBar.qml";
}

// The scope bar's search field.
namespace MapDocuments::SearchFieldFrame {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtScopeBar.qml";
inline const DocumentObject kObject{QStringLiteral("searchFieldFrame")};
constexpr DocumentFunction kActivate{"activate"};
}

// The scope bar's scope choices.
namespace MapDocuments::ScopeFieldFrame {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtScopeBar.qml";
inline const DocumentObject kObject{QStringLiteral("scopeFieldFrame")};
constexpr DocumentFunction kReloadSelectionOptions{"reloadSelectionOptions"};
// Changes the chosen scope, while kReloadSelectionOptions renews the choices themselves. They are
// separate calls on the same frame.
constexpr DocumentFunction kSetCurrentScopeFilter{"setCurrentScopeFilter"};
}

// The top bar above the task area.
namespace MapDocuments::MapExtTopBar {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtTopBar.qml";
// Reached through BarStack::kTopBar, and each name in this group is a property. A change to the
// bar is therefore a series of separate writes, with no function in the list that applies them at
// once.
constexpr DocumentProperty kAutoCollapseEnabled{"autoCollapseEnabled"};
constexpr DocumentProperty kCollapsibleAreaAdjust{"collapsibleAreaAdjust"};
constexpr DocumentProperty kCollapsibleAreaHeight{"collapsibleAreaHeight"};
constexpr DocumentProperty kColumnStyleSelectionEnabled{"columnStyleSelectionEnabled"};
constexpr DocumentProperty kContextActionEnabled{"contextActionEnabled"};
constexpr DocumentProperty kCurrentColumnStyle{"currentColumnStyle"};
constexpr DocumentProperty kCurrentGroupingStyle{"currentGroupingStyle"};
constexpr DocumentProperty kCurrentMapStyle{"currentMapStyle"};
constexpr DocumentProperty kCurrentScaleFactor{"currentScaleFactor"};
constexpr DocumentProperty kDashboardActionEnabled{"dashboardActionEnabled"};
constexpr DocumentProperty kDisplaySpanSubtitle{"displaySpanSubtitle"};
// Three filters come as a pair of Active and Option: completed, Eisenhower and review date. The
// limit pairs Active with Rows instead. Switching a filter and choosing its option are two writes,
// so update both when the filter changes.
constexpr DocumentProperty kFilterForCompletedActive{"filterForCompletedActive"};
constexpr DocumentProperty kFilterForCompletedOption{"filterForCompletedOption"};
constexpr DocumentProperty kFilterForEisenhowerActive{"filterForEisenhowerActive"};
constexpr DocumentProperty kFilterForEisenhowerOption{"filterForEisenhowerOption"};
constexpr DocumentProperty kFilterForReviewDateActive{"filterForReviewDateActive"};
constexpr DocumentProperty kFilterForReviewDateOption{"filterForReviewDateOption"};
constexpr DocumentProperty kFilterLimitActive{"filterLimitActive"};
constexpr DocumentProperty kFilterLimitRows{"filterLimitRows"};
constexpr DocumentProperty kForwardHistoryCount{"forwardHistoryCount"};
constexpr DocumentProperty kGroupStyleSelectionEnabled{"groupStyleSelectionEnabled"};
// Counts one direction of the history, while kForwardHistoryCount counts the other. They are
// independent properties, and a step through the history can change both.
constexpr DocumentProperty kHistoryCount{"historyCount"};
constexpr DocumentProperty kItemSortOrder{"itemSortOrder"};
constexpr DocumentProperty kJoinedProjectAsManager{"joinedProjectAsManager"};
constexpr DocumentProperty kJoinedProjectAsTeamMember{"joinedProjectAsTeamMember"};
constexpr DocumentProperty kProjectActionEnabled{"projectActionEnabled"};
constexpr DocumentProperty kProjectCategory{"projectCategory"};
constexpr DocumentProperty kProjectDuration{"projectDuration"};
constexpr DocumentProperty kProjectFlagged{"projectFlagged"};
constexpr DocumentProperty kProjectIsReadOnly{"projectIsReadOnly"};
constexpr DocumentProperty kProjectIsSharedByMe{"projectIsSharedByMe"};
// Stands beside kProjectProgressValue, which is a property of its own. Writing one through its
// constant names only that one.
constexpr DocumentProperty kProjectProgress{"projectProgress"};
constexpr DocumentProperty kProjectProgressValue{"projectProgressValue"};
constexpr DocumentProperty kProjectTitle{"projectTitle"};
constexpr DocumentProperty kProjectType{"projectType"};
constexpr DocumentProperty kProjectUID{"projectUID"};
constexpr DocumentProperty kViewFilterSelectionEnabled{"viewFilterSelectionEnabled"};
constexpr DocumentProperty kViewStyleSelectionEnabled{"viewStyleSelectionEnabled"};
}

// The ribbon's search field, whose text every list reload searches for.
namespace MapDocuments::SearchFieldInputDesktop {
constexpr char kDocument[] = "qrc:/QMLUI/Map/RibbonBar.qml";
// Lies inside the ribbon's document but is found by its own name. The text is a property of this
// field, so asking the ribbon's root for it gives an invalid value.
inline const DocumentObject kObject{QStringLiteral("searchFieldInputDesktop")};
constexpr DocumentProperty kText{"text"};
}

// The filter bar's buttons.
namespace MapDocuments::MapExtButtonFilterBar {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtButtonFilterBar.qml";
// The container has a property with the same name. This one belongs to the bar found by
// BarStack::kButtonFilterBar, so the two constants lead to different objects.
constexpr DocumentProperty kFilterBarDarkUIStyle{"filterBarDarkUIStyle"};
}

// The library dock.
namespace MapDocuments::LibraryDock {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/LibraryDock.qml";
// The name is given where the dock places the deck, and the deck's members are in MenuGridView.
// Find the object by this name, then use that group on it.
inline const DocumentObject kDeck{QStringLiteral("menu_content_")};
}

// The library dock's panel.
namespace MapDocuments::ProjectDock {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/LibraryDock.qml";
inline const DocumentObject kObject{QStringLiteral("projectDock_")};
// One of the properties each Qt Quick Item has, so it needs no declaration in the document. It
// holds the laid-out width in the item's own units, not physical pixels.
constexpr DocumentProperty kWidth{"width"};
}

// The library deck in the dock.
namespace MapDocuments::MenuGridView {
constexpr char kDocument[] = "qrc:/QMLUI/Map/DeckViews/MenuGridView.qml";
constexpr DocumentProperty kCloudSyncPullBacklog{"cloudSyncPullBacklog"};
constexpr DocumentProperty kCloudSyncPushBacklog{"cloudSyncPushBacklog"};
// Contexts and projects have a sort order each, this one and kProjectSortOrder. Changing one
// leaves the other list as it was.
constexpr DocumentProperty kContextSortOrder{"contextSortOrder"};
constexpr DocumentProperty kIsInSourceDragOperation{"isInSourceDragOperation"};
constexpr DocumentProperty kItemInboxPublishedByMe{"itemInboxPublishedByMe"};
constexpr DocumentProperty kOnlyRowsInView{"onlyRowsInView"};
constexpr DocumentProperty kProjectSortOrder{"projectSortOrder"};
constexpr DocumentProperty kSelectedTab{"selectedTab"};
constexpr DocumentProperty kSelectedUID{"selectedUID"};
constexpr DocumentProperty kUiFontSize{"uiFontSize"};
constexpr DocumentProperty kUiTabSize{"uiTabSize"};
constexpr DocumentFunction kCancelSourceDrag{"cancelSourceDrag"};
constexpr DocumentFunction kChangeTabBarSelection{"changeTabBarSelection"};
constexpr DocumentFunction kRefocusAfterSearch{"refocusAfterSearch"};
constexpr DocumentFunction kReloadRating{"reloadRating"};
constexpr DocumentFunction kScrollToIndex{"scrollToIndex"};
constexpr DocumentFunction kStartEdit{"startEdit"};
// A second function beside kStartEdit, not an overload of it. The group has functions that start
// an edit but none that ends one; the container lists kEndMenuGridEdit.
constexpr DocumentFunction kStartEditFor{"startEditFor"};
}

// The right side bar.
namespace MapDocuments::SideBarRight {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/SideBarRight.qml";
inline const DocumentObject kObject{QStringLiteral("mapSideBarRight")};
// The only name the controller uses on the side bar itself. Showing, hiding, toggling and asking
// for visibility are functions of MapExtContainer, so look there for anything about the bar being
// open.
constexpr DocumentFunction kSetSelectionCount{"setSelectionCount"};
}

// The task inspector in the right side bar; it also takes the task values.
namespace MapDocuments::MapExtInspector {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtInspector.qml";
inline const DocumentObject kObject{QStringLiteral("mapExtInspector")};
// Also a property of the container, under the same name. The two constants lead to two objects,
// and a rename in one document does not touch the other.
constexpr DocumentProperty kInspectorDarkUIStyle{"inspectorDarkUIStyle"};
// The project and context settings inspectors have this flag and initUIFromValues too, each in its
// own group. The dashboard settings group has neither, so code shared between inspectors cannot
// rely on them there.
constexpr DocumentProperty kItemIsLoading{"itemIsLoading"};
constexpr DocumentProperty kProgressHistoryModel{"progressHistoryModel"};
constexpr DocumentProperty kProtectionLevel{"protectionLevel"};
constexpr DocumentProperty kProtectionLevelHR{"protectionLevelHR"};
// The strings keep underscores around the letter, "raci_A_PillCount", where the constant has none.
// The count is set on the inspector, but the pills go into a box of InspectorPeopleRow, so a
// change of pills involves two objects.
constexpr DocumentProperty kRaciAPillCount{"raci_A_PillCount"};
constexpr DocumentProperty kRaciCPillCount{"raci_C_PillCount"};
constexpr DocumentProperty kRaciIPillCount{"raci_I_PillCount"};
constexpr DocumentProperty kRaciRPillCount{"raci_R_PillCount"};
constexpr DocumentProperty kUseInPlacePickers{"useInPlacePickers"};
constexpr DocumentFunction kDeactivateEdit{"deactivateEdit"};
constexpr DocumentFunction kEditTitle{"editTitle"};
constexpr DocumentFunction kInitUIFromValues{"initUIFromValues"};
constexpr DocumentFunction kMapItemX{"mapItemX"};
constexpr DocumentFunction kMapItemY{"mapItemY"};
constexpr DocumentFunction kReviewAllDataForChanges{"reviewAllDataForChanges"};
}

// The task inspector's contexts row: the box the controller places the
// task's context pills in.
namespace MapDocuments::InspectorContextsRow {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Inspector/InspectorContextsRow.qml";
// The box lies in the row's document, while the number of pills is TaskItem::kContextPillCount on
// the inspector. Adding or removing a pill here does not by itself name the count, so keep both in
// step.
inline const DocumentObject kContextPills{QStringLiteral("extInspectorContextPillRect")};
}

// The task inspector's people row: the box of each role's pills.
namespace MapDocuments::InspectorPeopleRow {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Inspector/InspectorPeopleRow.qml";
// Role words in the constants, letters in the strings: accountable is A, consulted C, informed I,
// responsible R. The counts in MapExtInspector use the same letters, so A pairs with
// kRaciAPillCount.
inline const DocumentObject kAccountablePills{QStringLiteral("extInspectorRACI_A_PillRect")};
inline const DocumentObject kConsultedPills{QStringLiteral("extInspectorRACI_C_PillRect")};
inline const DocumentObject kInformedPills{QStringLiteral("extInspectorRACI_I_PillRect")};
inline const DocumentObject kResponsiblePills{QStringLiteral("extInspectorRACI_R_PillRect")};
}

// The hosts of the settings inspectors.
namespace MapDocuments::SettingsHosts {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/SettingsHosts.qml";
// The three Loaded entries name the inspectors themselves, whose members stand in the MapExt
// settings inspector groups. A host can exist while its inspector does not, so test the result
// before filling it with values.
inline const DocumentObject kContextDetails{QStringLiteral("mapExtCSInspectorDetails"), DocumentObject::Loaded};
inline const DocumentObject kDashboardDetails{QStringLiteral("mapExtDashboardInspectorDetails"),
                                              DocumentObject::Loaded};
inline const DocumentObject kProjectDetails{QStringLiteral("mapExtPSInspectorDetails"), DocumentObject::Loaded};
// The host, in the tree from the start, and not the inspector it holds. Its name is the beginning
// of kProjectDetails' name, so a search has to compare whole names.
inline const DocumentObject kProjectHost{QStringLiteral("mapExtPSInspector")};
}

// The dashboard settings inspector's host: its loader holds the inspector
// once made.
namespace MapDocuments::DashboardInspectorHost {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/SettingsHosts.qml";
inline const DocumentObject kObject{QStringLiteral("mapExtDashboardInspector")};
// Leads from the host to its loader, not straight to the inspector. A Qt Quick Loader's item is
// null until it has loaded something, so both steps need a check.
constexpr DocumentProperty kLoader{"loader"};
}

// The project settings inspector.
namespace MapDocuments::MapExtProjectSettingsInspector {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml";
// The context box begins with "extInspectorDefaults", the role boxes with
// "extProjectInspectorDefaults". The names follow no single pattern, so take them from here and do
// not assemble them.
inline const DocumentObject kDefaultsContextPills{QStringLiteral("extInspectorDefaultsContextPillRect")};
inline const DocumentObject kDefaultsRaciAPills{QStringLiteral("extProjectInspectorDefaultsRACI_A_PillRect")};
inline const DocumentObject kDefaultsRaciCPills{QStringLiteral("extProjectInspectorDefaultsRACI_C_PillRect")};
inline const DocumentObject kDefaultsRaciIPills{QStringLiteral("extProjectInspectorDefaultsRACI_I_PillRect")};
inline const DocumentObject kDefaultsRaciRPills{QStringLiteral("extProjectInspectorDefaultsRACI_R_PillRect")};
inline const DocumentObject kRaciBPills{QStringLiteral("extProjectInspectorRACI_B_PillRect")};
inline const DocumentObject kRaciOPills{QStringLiteral("extProjectInspectorRACI_O_PillRect")};
inline const DocumentObject kRaciPPills{QStringLiteral("extProjectInspectorRACI_P_PillRect")};
inline const DocumentObject kRaciTPills{QStringLiteral("extProjectInspectorRACI_T_PillRect")};
// Written without underscores, whereas the role counts below read "defaults_raci_A_PillCount" and
// so on. A wrong guess is silent: QObject::setProperty then adds a dynamic property of that name
// and returns false.
constexpr DocumentProperty kDefaultsContextPillCount{"defaultsContextPillCount"};
constexpr DocumentProperty kDefaultsRaciAPillCount{"defaults_raci_A_PillCount"};
constexpr DocumentProperty kDefaultsRaciCPillCount{"defaults_raci_C_PillCount"};
constexpr DocumentProperty kDefaultsRaciIPillCount{"defaults_raci_I_PillCount"};
constexpr DocumentProperty kDefaultsRaciRPillCount{"defaults_raci_R_PillCount"};
constexpr DocumentProperty kDefaultsTaskAIDType{"defaults_taskAIDType"};
constexpr DocumentProperty kDefaultsTaskPriority{"defaults_taskPriority"};
constexpr DocumentProperty kDisplayProjectOnDashboard{"displayProjectOnDashboard"};
constexpr DocumentProperty kItemIsLoading{"itemIsLoading"};
constexpr DocumentProperty kProjectBackgroundColor{"projectBackgroundColor"};
constexpr DocumentProperty kProjectCategory{"projectCategory"};
constexpr DocumentProperty kProjectCreatedDTS{"projectCreatedDTS"};
constexpr DocumentProperty kProjectDefaultViewStyle{"projectDefaultViewStyle"};
constexpr DocumentProperty kProjectDefaultViewStyleBehaviour{"projectDefaultViewStyleBehaviour"};
constexpr DocumentProperty kProjectDefaultsBehaviour{"projectDefaultsBehaviour"};
// The end date has four names, the whole value and its day, month and year, and the start date has
// the same four. They are separate properties, so a new date has to reach each of them; the review
// date has only the whole value.
constexpr DocumentProperty kProjectEndDTS{"projectEndDTS"};
constexpr DocumentProperty kProjectEndDay{"projectEndDay"};
constexpr DocumentProperty kProjectEndMonth{"projectEndMonth"};
constexpr DocumentProperty kProjectEndYear{"projectEndYear"};
// A flag of its own beside kProjectNote. Code that sets or empties the note must set the flag as
// well, or the two disagree.
constexpr DocumentProperty kProjectHasNote{"projectHasNote"};
constexpr DocumentProperty kProjectIsFlagged{"projectIsFlagged"};
constexpr DocumentProperty kProjectModifiedDTS{"projectModifiedDTS"};
constexpr DocumentProperty kProjectNote{"projectNote"};
constexpr DocumentProperty kProjectParentTitle{"projectParentTitle"};
constexpr DocumentProperty kProjectParentUID{"projectParentUID"};
constexpr DocumentProperty kProjectReviewDTS{"projectReviewDTS"};
constexpr DocumentProperty kProjectRunStatus{"projectRunStatus"};
constexpr DocumentProperty kProjectStartDTS{"projectStartDTS"};
constexpr DocumentProperty kProjectStartDay{"projectStartDay"};
constexpr DocumentProperty kProjectStartMonth{"projectStartMonth"};
constexpr DocumentProperty kProjectStartYear{"projectStartYear"};
constexpr DocumentProperty kProjectStatus{"projectStatus"};
constexpr DocumentProperty kProjectTitle{"projectTitle"};
constexpr DocumentProperty kProjectUID{"projectUID"};
constexpr DocumentProperty kRaciBPillCount{"raci_B_PillCount"};
constexpr DocumentProperty kRaciOPillCount{"raci_O_PillCount"};
constexpr DocumentProperty kRaciPPillCount{"raci_P_PillCount"};
constexpr DocumentProperty kRaciTPillCount{"raci_T_PillCount"};
// A property each Qt Quick Item has. Reading it gives the effective state: it is false while a
// parent is hidden, even if the inspector itself was set to visible.
constexpr DocumentProperty kVisible{"visible"};
constexpr DocumentFunction kInitUIFromValues{"initUIFromValues"};
}

// The context settings inspector.
namespace MapDocuments::MapExtContextSettingsInspector {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtContextSettingsInspector.qml";
// The address fields are written with underscores in the document, "context_adr_city", while most
// other names here are joined, "contextTitle". The constants hide the difference, so check the
// string when comparing with the document.
constexpr DocumentProperty kContextAdrAcronym{"context_adr_acronym"};
constexpr DocumentProperty kContextAdrCity{"context_adr_city"};
constexpr DocumentProperty kContextAdrCompany{"context_adr_company"};
constexpr DocumentProperty kContextAdrCountry{"context_adr_country"};
constexpr DocumentProperty kContextAdrDivision{"context_adr_division"};
constexpr DocumentProperty kContextAdrEmail{"context_adr_email"};
constexpr DocumentProperty kContextAdrLastname{"context_adr_lastname"};
constexpr DocumentProperty kContextAdrName{"context_adr_name"};
constexpr DocumentProperty kContextAdrPhone{"context_adr_phone"};
constexpr DocumentProperty kContextAdrStreet{"context_adr_street"};
constexpr DocumentProperty kContextAdrTeam{"context_adr_team"};
constexpr DocumentProperty kContextAdrZip{"context_adr_zip"};
constexpr DocumentProperty kContextBackgroundColor{"contextBackgroundColor"};
constexpr DocumentProperty kContextCreatedDTS{"contextCreatedDTS"};
constexpr DocumentProperty kContextHasNote{"contextHasNote"};
constexpr DocumentProperty kContextIsFlagged{"contextIsFlagged"};
// Latitude, longitude and location name are three properties with underscores in their strings. A
// place moved by one write only would mix old and new values until the others follow.
constexpr DocumentProperty kContextLatitude{"context_latitude"};
constexpr DocumentProperty kContextLocationName{"context_location_name"};
constexpr DocumentProperty kContextLongitude{"context_longitude"};
constexpr DocumentProperty kContextModifiedDTS{"contextModifiedDTS"};
constexpr DocumentProperty kContextNote{"contextNote"};
constexpr DocumentProperty kContextParentTitle{"contextParentTitle"};
constexpr DocumentProperty kContextParentUID{"contextParentUID"};
constexpr DocumentProperty kContextStatus{"contextStatus"};
constexpr DocumentProperty kContextTitle{"contextTitle"};
constexpr DocumentProperty kContextType{"contextType"};
constexpr DocumentProperty kContextUID{"contextUID"};
constexpr DocumentProperty kItemIsLoading{"itemIsLoading"};
constexpr DocumentFunction kInitUIFromValues{"initUIFromValues"};
}

// The dashboard settings inspector.
namespace MapDocuments::MapExtDashboardSettingsInspector {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MapExtDashboardSettingsInspector.qml";
// Each name in this group is a property on the inspector's root. The switches are set one by one,
// and a new panel type needs a name of its own here.
constexpr DocumentProperty kDisplayEverything{"displayEverything"};
constexpr DocumentProperty kDisplayFlagged{"displayFlagged"};
constexpr DocumentProperty kDisplayImportant{"displayImportant"};
constexpr DocumentProperty kDisplayInbox{"displayInbox"};
constexpr DocumentProperty kDisplayOverdue{"displayOverdue"};
constexpr DocumentProperty kDisplayPreviewItems{"displayPreviewItems"};
constexpr DocumentProperty kDisplayPriority{"displayPriority"};
constexpr DocumentProperty kDisplaySomeday{"displaySomeday"};
// The completion charts have seven switches: current week, month, quarter and year, last year,
// daily and weekly. "CurrentWeek" and "Weekly" are different switches, so do not take one for the
// other.
constexpr DocumentProperty kDisplayStatsCompletionCurrentMonth{"displayStatsCompletionCurrentMonth"};
constexpr DocumentProperty kDisplayStatsCompletionCurrentQuarter{"displayStatsCompletionCurrentQuarter"};
constexpr DocumentProperty kDisplayStatsCompletionCurrentWeek{"displayStatsCompletionCurrentWeek"};
constexpr DocumentProperty kDisplayStatsCompletionCurrentYear{"displayStatsCompletionCurrentYear"};
constexpr DocumentProperty kDisplayStatsCompletionDaily{"displayStatsCompletionDaily"};
constexpr DocumentProperty kDisplayStatsCompletionLastYear{"displayStatsCompletionLastYear"};
constexpr DocumentProperty kDisplayStatsCompletionWeekly{"displayStatsCompletionWeekly"};
constexpr DocumentProperty kDisplayThisWeek{"displayThisWeek"};
constexpr DocumentProperty kDisplayToday{"displayToday"};
constexpr DocumentProperty kDisplayUrgent{"displayUrgent"};
// A third switch beside kDisplayUrgent and kDisplayImportant. It is stored by itself, not worked
// out from those two, so it may be on while both are off.
constexpr DocumentProperty kDisplayUrgentAndImportant{"displayUrgentAndImportant"};
}

// The container's panels.
namespace MapDocuments::Panels {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Container/Panels.qml";
// Both panels come from loaders, so a search gives null until then. Once found, the members are in
// PickerCloudLogin and PickerCloudShare.
inline const DocumentObject kCloudLoginPicker{QStringLiteral("cloudLoginPicker"), DocumentObject::Loaded};
inline const DocumentObject kCloudSharePicker{QStringLiteral("cloudSharePicker"), DocumentObject::Loaded};
}

// The cloud sign-in panel.
namespace MapDocuments::PickerCloudLogin {
constexpr char kDocument[] = "qrc:/QMLUI/Map/PickerCloudLogin.qml";
constexpr DocumentFunction kResetLogin{"resetLogin"};
constexpr DocumentFunction kResetLoginWithEmail{"resetLoginWithEmail"};
// The sharing panel has a showPage of its own. The pages belong to the panel that shows them, so a
// page meant for one must not be passed to the other.
constexpr DocumentFunction kShowPage{"showPage"};
}

// The cloud sharing panel.
namespace MapDocuments::PickerCloudShare {
constexpr char kDocument[] = "qrc:/QMLUI/Map/PickerCloudShare.qml";
constexpr DocumentFunction kShowPage{"showPage"};
}

// A project picker; the document names the picker it asks a list for.
namespace MapDocuments::PickerProject {
constexpr char kDocument[] = "qrc:/QMLUI/Map/PickerProject.qml";
// Begins with a capital P, unlike the context, subtask and kanban pickers. Object names are
// compared with case, so a lowercase spelling finds nothing.
inline const DocumentObject kObject{QStringLiteral("PickerProjectInlinePicker_")};
// Each kind of picker calls its list property differently: projectModel, contextModel,
// subtasksModel and kanbanModel. Code that fills a picker must know its kind, not only its object
// name.
constexpr DocumentProperty kProjectModel{"projectModel"};
}

// A context picker; the document names the picker it asks a list for.
namespace MapDocuments::PickerContext {
constexpr char kDocument[] = "qrc:/QMLUI/Map/PickerContext.qml";
// The quick-add window's picker carries the same name, listed as
// QuickAddInspector::kContextPicker. Start the search in the document that asked, or the list may
// go to the other picker.
inline const DocumentObject kObject{QStringLiteral("pickerContextInlinePicker_")};
constexpr DocumentProperty kContextModel{"contextModel"};
}

// A subtask picker; the document names its list when it asks for one.
namespace MapDocuments::PickerSubtasks {
constexpr char kDocument[] = "qrc:/QMLUI/Map/PickerSubtasks.qml";
inline const DocumentObject kObject{QStringLiteral("pickerSubtasksInlinePicker_")};
constexpr DocumentProperty kSubtasksModel{"subtasksModel"};
}

// A lane picker; the document names the picker it asks a list for.
namespace MapDocuments::PickerKanban {
constexpr char kDocument[] = "qrc:/QMLUI/Map/PickerKanban.qml";
inline const DocumentObject kObject{QStringLiteral("pickerKanbanInlinePicker_")};
constexpr DocumentProperty kKanbanModel{"kanbanModel"};
}

// A task row of the list and outline styles.
namespace MapDocuments::ItemViewTree {
// The row's remaining members are not here: TaskNode and TaskItem list this path among their
// documents and hold the names shared with the other node types.
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemViewTree.qml";
// Made by the touch style's area (DragItem below).
inline const DocumentObject kDragMarker{QStringLiteral("dragMarker_"), DocumentObject::Loaded};
}

// The hidden root of a task list.
namespace MapDocuments::ItemViewTreeRoot {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemViewTreeRoot.qml";
// The root is not among the documents of TaskNode or TaskItem, so the few names it shares with the
// nodes are repeated here. A rename shared with the nodes has to be made in this group too.
constexpr DocumentProperty kItemModelIndex{"itemModelIndex"};
constexpr DocumentProperty kItemProjectUID{"itemProjectUID"};
constexpr DocumentProperty kItemType{"itemType"};
constexpr DocumentProperty kItemUID{"itemUID"};
constexpr DocumentFunction kSetRunstatus{"setRunstatus"};
constexpr DocumentFunction kSetStatus{"setStatus"};
constexpr DocumentFunction kSetTitle{"setTitle"};
}

// A task node of the diagram styles; the Escape key cancels its drag.
namespace MapDocuments::ItemViewBasic {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemViewBasic.qml";
// Listed for this document alone, not in TaskNode, so code going through nodes of mixed styles
// cannot expect each of them to have it.
constexpr DocumentFunction kCancelDrag{"cancelDrag"};
}

// A kanban card.
namespace MapDocuments::ItemViewKanban {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemViewKanban.qml";
// Flag and source are two properties, and only this node document is listed with them. Clearing a
// thumbnail means resetting both.
constexpr DocumentProperty kHasThumbnail{"hasThumbnail"};
constexpr DocumentProperty kThumbnailImageSource{"thumbnailImageSource"};
}

// The item a task row's touch drag carries: the controller finds the
// dragged row through it and sets the levels a drop may take on it.
namespace MapDocuments::DragItem {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemViewTreeDragMarker.qml";
// The names of this set start with an underscore in the document, whereas kMyItemView and
// kMySuperUID below do not.
constexpr DocumentProperty kMobileDragInsetCurrentX{"_mobileDragInsetCurrentX"};
// Four levels belong together: current, default, maximum and minimum. When the limits change
// during a drag, the current level may fall outside them, so bring it back into range in the same
// step.
constexpr DocumentProperty kMobileDragInsetLevelCurrent{"_mobileDragInsetLevelCurrent"};
constexpr DocumentProperty kMobileDragInsetLevelDefault{"_mobileDragInsetLevelDefault"};
constexpr DocumentProperty kMobileDragInsetLevelMax{"_mobileDragInsetLevelMax"};
constexpr DocumentProperty kMobileDragInsetLevelMin{"_mobileDragInsetLevelMin"};
constexpr DocumentProperty kMobileDragInsetStartX{"_mobileDragInsetStartX"};
// The way from the dragged item to its row. The marker is loaded only for the touch drag, so the
// row cannot be reached this way outside of one.
constexpr DocumentProperty kMyItemView{"myItemView"};
constexpr DocumentProperty kMySuperUID{"mySuperUID"};
}

// A task node of every style.
namespace MapDocuments::TaskNode {
// Borrows the paths of three groups above, which therefore have to be declared first. A member
// that only one style has stays in that style's group, as cancelDrag and hasThumbnail do.
constexpr const char *kDocuments[] = {ItemViewTree::kDocument, ItemViewBasic::kDocument, ItemViewKanban::kDocument};
// The same name stands in many nodes at once. Start the search at the node in question; started
// higher up, QObject::findChild returns just one of the matches, which may belong to another task.
inline const DocumentObject kContextPills{QStringLiteral("contextPillRect")};
constexpr DocumentProperty kAccessoryButtonVisible{"accessoryButtonVisible"};
constexpr DocumentProperty kColorMarkerStyle{"colorMarkerStyle"};
constexpr DocumentProperty kCurrentProjectType{"currentProjectType"};
constexpr DocumentProperty kHeight{"height"};
constexpr DocumentProperty kInDragOperation{"inDragOperation"};
constexpr DocumentProperty kIsFlatModel{"isFlatModel"};
constexpr DocumentProperty kIsPartOfDashboard{"isPartOfDashboard"};
constexpr DocumentProperty kIsSelected{"isSelected"};
// One of three strings in this group with a leading underscore, with "_itemIsSectionHeader" and
// "_itemLevel". The other names here have none.
constexpr DocumentProperty kItemContainerWidth{"_itemContainerWidth"};
// Here and not in TaskItem, because the inspector is not among this group's documents. Code that
// copies completion values to both must leave this one out for the inspector.
constexpr DocumentProperty kItemCompletedSQLDTS{"itemCompletedSQLDTS"};
constexpr DocumentProperty kItemIconPathSelected{"itemIconPathSelected"};
constexpr DocumentProperty kItemIsCollapsed{"itemIsCollapsed"};
constexpr DocumentProperty kItemIsSectionHeader{"_itemIsSectionHeader"};
constexpr DocumentProperty kItemLevel{"_itemLevel"};
constexpr DocumentProperty kLoadflag{"loadflag"};
constexpr DocumentProperty kMapStyle{"mapStyle"};
constexpr DocumentProperty kNodeStyle{"nodeStyle"};
constexpr DocumentProperty kNumberOfPreviewLines{"numberOfPreviewLines"};
constexpr DocumentProperty kPanelUID{"panelUID"};
constexpr DocumentProperty kPillStripShown{"pillStripShown"};
constexpr DocumentProperty kPixelScaleFactor{"pixelScaleFactor"};
constexpr DocumentProperty kShowDragOverMarker{"showDragOverMarker"};
constexpr DocumentProperty kShowDragOverMarkerInSegment{"showDragOverMarkerInSegment"};
constexpr DocumentProperty kTextColorStyle{"textColorStyle"};
constexpr DocumentProperty kY{"y"};
constexpr DocumentFunction kDeselect{"deselect"};
constexpr DocumentFunction kDisableDragMode{"disableDragMode"};
constexpr DocumentFunction kDisableDropMode{"disableDropMode"};
constexpr DocumentFunction kDisableEditMode{"disableEditMode"};
constexpr DocumentFunction kEndEdit{"endEdit"};
constexpr DocumentFunction kEndSwipeAction{"endSwipeAction"};
constexpr DocumentFunction kHideAccessoryButtons{"hideAccessoryButtons"};
constexpr DocumentFunction kSelect{"select"};
constexpr DocumentFunction kSetCollapsedIndicatorStyle{"setCollapsedIndicatorStyle"};
constexpr DocumentFunction kSetRunstatus{"setRunstatus"};
constexpr DocumentFunction kSetStatus{"setStatus"};
constexpr DocumentFunction kSetTitle{"setTitle"};
constexpr DocumentFunction kStartEdit{"startEdit"};
constexpr DocumentFunction kUpdateNodeLayout{"updateNodeLayout"};
}

// A task node of every style and the task inspector: the values of one task
// row, and the text editing both offer.
namespace MapDocuments::TaskItem {
// The three node documents and the inspector, so one routine can write a task row's values to
// either kind of object. A new value in this list has to exist in all four documents; one for
// nodes only belongs in TaskNode.
constexpr const char *kDocuments[] = {ItemViewTree::kDocument, ItemViewBasic::kDocument, ItemViewKanban::kDocument,
                                      MapExtInspector::kDocument};
constexpr DocumentProperty kContextPillCount{"contextPillCount"};
constexpr DocumentProperty kIsEditing{"isEditing"};
constexpr DocumentProperty kItemAIDType{"itemAIDType"};
constexpr DocumentProperty kItemAttachmentCount{"itemAttachmentCount"};
constexpr DocumentProperty kItemBackgroundColor{"itemBackgroundColor"};
constexpr DocumentProperty kItemCompleted{"itemCompleted"};
constexpr DocumentProperty kItemCompletedDTS{"itemCompletedDTS"};
constexpr DocumentProperty kItemCreatedDTS{"itemCreatedDTS"};
constexpr DocumentProperty kItemCurrentListUID{"itemCurrentListUID"};
constexpr DocumentProperty kItemDeleted{"itemDeleted"};
constexpr DocumentProperty kItemDuration{"itemDuration"};
constexpr DocumentProperty kItemDurationInMinutes{"itemDurationInMinutes"};
// Start and end dates have six names each: two whole values, an overdue flag, and day, month and
// year. A date change has to reach the whole set, or the display mixes old and new parts.
constexpr DocumentProperty kItemEndDTS{"itemEndDTS"};
constexpr DocumentProperty kItemEndDTSIsOverdue{"itemEndDTSIsOverdue"};
constexpr DocumentProperty kItemEndDay{"itemEndDay"};
constexpr DocumentProperty kItemEndMonth{"itemEndMonth"};
constexpr DocumentProperty kItemEndSQLDTS{"itemEndSQLDTS"};
constexpr DocumentProperty kItemEndYear{"itemEndYear"};
constexpr DocumentProperty kItemFlag{"itemFlag"};
constexpr DocumentProperty kItemHasChildren{"itemHasChildren"};
constexpr DocumentProperty kItemHasNote{"itemHasNote"};
constexpr DocumentProperty kItemInformOnProgress{"itemInformOnProgress"};
constexpr DocumentProperty kItemIsReadOnly{"itemIsReadOnly"};
constexpr DocumentProperty kItemKanbanName{"itemKanbanName"};
constexpr DocumentProperty kItemKanbanUID{"itemKanbanUID"};
constexpr DocumentProperty kItemModelIndex{"itemModelIndex"};
constexpr DocumentProperty kItemNote{"itemNote"};
constexpr DocumentProperty kItemNotePreview{"itemNotePreview"};
constexpr DocumentProperty kItemPriority{"itemPriority"};
constexpr DocumentProperty kItemProgress{"itemProgress"};
constexpr DocumentProperty kItemProjectName{"itemProjectName"};
constexpr DocumentProperty kItemProjectType{"itemProjectType"};
constexpr DocumentProperty kItemProjectUID{"itemProjectUID"};
constexpr DocumentProperty kItemRepeatPattern{"itemRepeatPattern"};
constexpr DocumentProperty kItemRepeatReviewDTS{"itemRepeatReviewDTS"};
constexpr DocumentProperty kItemRepeatReviewIcon{"itemRepeatReviewIcon"};
constexpr DocumentProperty kItemReviewDTS{"itemReviewDTS"};
constexpr DocumentProperty kItemReviewDTSIsOverdue{"itemReviewDTSIsOverdue"};
constexpr DocumentProperty kItemReviewDay{"itemReviewDay"};
// The review date adds time parts that start and end lack, and its day, hour and minute come both
// plain and as an index. The plain minute is the plural "itemReviewMinutes" and the index the
// singular "itemReviewMinuteIndex", which are easy to swap.
constexpr DocumentProperty kItemReviewDayIndex{"itemReviewDayIndex"};
constexpr DocumentProperty kItemReviewHour{"itemReviewHour"};
constexpr DocumentProperty kItemReviewHourIndex{"itemReviewHourIndex"};
constexpr DocumentProperty kItemReviewMinuteIndex{"itemReviewMinuteIndex"};
constexpr DocumentProperty kItemReviewMinutes{"itemReviewMinutes"};
constexpr DocumentProperty kItemReviewMonth{"itemReviewMonth"};
constexpr DocumentProperty kItemReviewSQLDTS{"itemReviewSQLDTS"};
constexpr DocumentProperty kItemReviewYear{"itemReviewYear"};
constexpr DocumentProperty kItemStartDTS{"itemStartDTS"};
constexpr DocumentProperty kItemStartDTSIsOverdue{"itemStartDTSIsOverdue"};
constexpr DocumentProperty kItemStartDay{"itemStartDay"};
constexpr DocumentProperty kItemStartMonth{"itemStartMonth"};
constexpr DocumentProperty kItemStartSQLDTS{"itemStartSQLDTS"};
constexpr DocumentProperty kItemStartYear{"itemStartYear"};
constexpr DocumentProperty kItemSuperUID{"itemSuperUID"};
constexpr DocumentProperty kItemTitle{"itemTitle"};
constexpr DocumentProperty kItemType{"itemType"};
constexpr DocumentProperty kItemUID{"itemUID"};
constexpr DocumentFunction kDeleteSelectedText{"deleteSelectedText"};
// A question asked by invoking a function, as are the undo and redo checks. Ask first and act
// second: kSelectedText, kDeleteSelectedText, kUndo and kRedo depend on state inside the editor
// that the caller does not hold.
constexpr DocumentFunction kHasSelectedText{"hasSelectedText"};
constexpr DocumentFunction kIsRedoAvailable{"isRedoAvailable"};
constexpr DocumentFunction kIsUndoAvailable{"isUndoAvailable"};
constexpr DocumentFunction kPasteText{"pasteText"};
constexpr DocumentFunction kRedo{"redo"};
constexpr DocumentFunction kSelectAll{"selectAll"};
constexpr DocumentFunction kSelectedText{"selectedText"};
constexpr DocumentFunction kUndo{"undo"};
}

// A context pill of a node or of an inspector.
namespace MapDocuments::ItemContextPill {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemContextPill.qml";
constexpr DocumentProperty kDisplayForItemUID{"displayForItemUID"};
// Three uids sit on one pill, under itemUID, displayForItemUID and pillUID. They are separate
// properties, so pass each value by its own constant and not by position.
constexpr DocumentProperty kItemUID{"itemUID"};
constexpr DocumentProperty kPillActionEdit{"pillActionEdit"};
constexpr DocumentProperty kPillSubject{"pillSubject"};
constexpr DocumentProperty kPillType{"pillType"};
constexpr DocumentProperty kPillUID{"pillUID"};
constexpr DocumentFunction kRemove{"remove"};
}

// The line between two diagram nodes.
namespace MapDocuments::ConnectionViewBasic {
// Only the path is listed, so a line is made from this document without any name here for its
// members.
constexpr char kDocument[] = "qrc:/QMLUI/Map/ConnectionViewBasic.qml";
}

// A calendar event's preview.
namespace MapDocuments::ItemCalendarPreview {
constexpr char kDocument[] = "qrc:/QMLUI/Map/ItemCalendarPreview.qml";
}

// A kanban lane.
namespace MapDocuments::KanbanSwimLaneFrame {
constexpr char kDocument[] = "qrc:/QMLUI/Map/KanbanSwimLaneFrame.qml";
constexpr DocumentProperty kBackgroundColorId{"backgroundColorId"};
constexpr DocumentProperty kContentHeight{"contentHeight"};
constexpr DocumentProperty kContentViewAreaHeight{"contentViewAreaHeight"};
// Stands on the lane's frame. For an Eisenhower quadrant the property of the same name is on the
// inner scrolling item, in MatrixContentFlickable, so the two cases need different objects.
constexpr DocumentProperty kContentY{"contentY"};
constexpr DocumentProperty kEnableLeftNav{"enableLeftNav"};
constexpr DocumentProperty kEnableRightNav{"enableRightNav"};
constexpr DocumentProperty kLabel{"label"};
constexpr DocumentProperty kLaneContentHeight{"laneContentHeight"};
constexpr DocumentProperty kLaneMaxHeight{"laneMaxHeight"};
constexpr DocumentProperty kModel{"model"};
constexpr DocumentProperty kPixelScaleFactor{"pixelScaleFactor"};
constexpr DocumentProperty kSandwichButtonPointToX{"sandwichButtonPointToX"};
constexpr DocumentProperty kSandwichButtonPointToY{"sandwichButtonPointToY"};
constexpr DocumentProperty kUid{"uid"};
constexpr DocumentFunction kEditLabel{"editLabel"};
}

// A lane's cards.
namespace MapDocuments::SwimLaneContent {
constexpr char kDocument[] = "qrc:/QMLUI/Map/KanbanSwimLaneFrame.qml";
// Each lane's frame contains an object of this name. Search from the frame of the wanted lane;
// from the map as a whole the result may be another lane's content.
inline const DocumentObject kObject{QStringLiteral("swimLaneContent_")};
constexpr DocumentProperty kKanbanSwimLaneContentVisibleHeight{"kanbanSwimLaneContentVisibleHeight"};
constexpr DocumentProperty kKanbanSwimLaneContentY{"kanbanSwimLaneContentY"};
constexpr DocumentProperty kKanbanSwimLaneX{"kanbanSwimLaneX"};
constexpr DocumentProperty kKanbanSwimLaneY{"kanbanSwimLaneY"};
// The frame has laneMaxHeight and uid as well, under the same strings. This group's constants are
// for the content object, so a value needed in both places takes two writes.
constexpr DocumentProperty kLaneMaxHeight{"laneMaxHeight"};
constexpr DocumentProperty kUid{"uid"};
constexpr DocumentFunction kLayoutSwimLane{"layoutSwimLane"};
}

// A lane's scrolling.
namespace MapDocuments::SwimLaneContentFlickable {
constexpr char kDocument[] = "qrc:/QMLUI/Map/KanbanSwimLaneFrame.qml";
inline const DocumentObject kObject{QStringLiteral("swimLaneContentFlickable_")};
// A property of Qt Quick's Flickable: when false, the user can no longer drag or flick the lane,
// but code can still move it by setting its content position.
constexpr DocumentProperty kInteractive{"interactive"};
}

// A dashboard panel or an Eisenhower quadrant: a list of its own.
namespace MapDocuments::ListPanel {
// What the dashboard panel and the quadrant share, so one routine can fill either. Labels are not
// shared here: kLabel stands in DashboardFrame and kSublabel in MatrixFrame.
constexpr const char *kDocuments[] = {"qrc:/QMLUI/Map/DashboardFrame.qml", "qrc:/QMLUI/Map/MatrixFrame.qml"};
constexpr DocumentProperty kIsSelected{"isSelected"};
constexpr DocumentProperty kLoadflag{"loadflag"};
constexpr DocumentProperty kModel{"model"};
constexpr DocumentProperty kPixelScaleFactor{"pixelScaleFactor"};
constexpr DocumentProperty kSelectionModel{"selectionModel"};
constexpr DocumentProperty kUid{"uid"};
}

// A dashboard panel.
namespace MapDocuments::DashboardFrame {
constexpr char kDocument[] = "qrc:/QMLUI/Map/DashboardFrame.qml";
constexpr DocumentProperty kLabel{"label"};
constexpr DocumentProperty kMaxEntries{"maxEntries"};
constexpr DocumentProperty kSandwichButtonPointToX{"sandwichButtonPointToX"};
constexpr DocumentProperty kSandwichButtonPointToY{"sandwichButtonPointToY"};
constexpr DocumentProperty kShortLabel{"shortLabel"};
}

// A dashboard panel's tasks.
namespace MapDocuments::DashboardContent {
constexpr char kDocument[] = "qrc:/QMLUI/Map/DashboardFrame.qml";
// Repeated in each dashboard panel, so the search has to begin at the panel whose tasks are meant.
inline const DocumentObject kObject{QStringLiteral("dashboardContent_")};
}

// A completion chart on the dashboard.
namespace MapDocuments::DashboardGraphCompletion {
constexpr char kDocument[] = "qrc:/QMLUI/Map/DashboardGraphCompletion.qml";
constexpr DocumentProperty kCompletedTasks{"completedTasks"};
constexpr DocumentProperty kDeletedTasks{"deletedTasks"};
constexpr DocumentProperty kLabel{"label"};
constexpr DocumentProperty kOpenTasks{"openTasks"};
constexpr DocumentProperty kPixelScaleFactor{"pixelScaleFactor"};
// Completed, deleted and open tasks each come twice, plain and with "targetTimespan". The two sets
// are separate properties, so filling one leaves the other with its earlier numbers.
constexpr DocumentProperty kTargetTimespanCompletedTasks{"targetTimespanCompletedTasks"};
constexpr DocumentProperty kTargetTimespanDeletedTasks{"targetTimespanDeletedTasks"};
constexpr DocumentProperty kTargetTimespanOpenTasks{"targetTimespanOpenTasks"};
// The names starting with a small x have a completed and a due series but no deleted or open one,
// so they do not line up one to one with the sets above.
constexpr DocumentProperty kXCompletedTasks{"xCompletedTasks"};
constexpr DocumentProperty kXDueTasks{"xDueTasks"};
constexpr DocumentProperty kXLabel{"xLabel"};
constexpr DocumentProperty kXValueCount{"xValueCount"};
constexpr DocumentFunction kReanchor{"reanchor"};
constexpr DocumentFunction kReloadBarChart{"reloadBarChart"};
}

// An Eisenhower quadrant.
namespace MapDocuments::MatrixFrame {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MatrixFrame.qml";
constexpr DocumentProperty kSublabel{"sublabel"};
}

// A quadrant's tasks.
namespace MapDocuments::MatrixContent {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MatrixFrame.qml";
inline const DocumentObject kObject{QStringLiteral("matrixContent_")};
}

// A quadrant's scrolling.
namespace MapDocuments::MatrixContentFlickable {
constexpr char kDocument[] = "qrc:/QMLUI/Map/MatrixFrame.qml";
// Says "dashboard" although it is an object of the quadrant's document. The string must stay as
// the document has it; changing it to match the constant's group would make the search fail.
inline const DocumentObject kObject{QStringLiteral("dashboardContentFlickable_")};
constexpr DocumentProperty kContentY{"contentY"};
}

// The page view that makes a thumbnail.
namespace MapDocuments::AIAttachmentsWebView {
constexpr char kDocument[] = "qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml";
// Task and address are single properties, so one view serves one task at a time. Giving it another
// task while a page is still being turned into a thumbnail would mix the two.
constexpr DocumentProperty kSaveAsThumbnailForTaskUID{"saveAsThumbnailForTaskUID"};
constexpr DocumentProperty kUrl{"url"};
}

// The quick-add window's document, as its window sets it up, retargets,
// shows and clears it; its context picker, made once the window is first
// shown, asks for its list by this name.
namespace MapDocuments::QuickAddInspector {
constexpr char kDocument[] = "qrc:/QMLUI/AIQuickAddInspector.qml";
// Loaded here, whereas PickerContext lists the same string as InTree, because each entry is judged
// by its own document. A search before the window has made the picker gives null.
inline const DocumentObject kContextPicker{QStringLiteral("pickerContextInlinePicker_"), DocumentObject::Loaded};
constexpr DocumentProperty kItemSQLDTS{"itemSQLDTS"};
constexpr DocumentProperty kPickerPointToX{"pickerPointToX"};
constexpr DocumentProperty kPickerShowHandle{"pickerShowHandle"};
constexpr DocumentFunction kActivateInputFocus{"activateInputFocus"};
constexpr DocumentFunction kDoOp{"doOp"};
constexpr DocumentFunction kMakeHeldBackParts{"makeHeldBackParts"};
constexpr DocumentFunction kSetProjectTitle{"setProjectTitle"};
}

// The note document, as the note window and the main window's own note
// panel fill it and read it back.
namespace MapDocuments::CommentInspector {
constexpr char kDocument[] = "qrc:/QMLUI/AICommentInspector.qml";
constexpr DocumentProperty kDisplayInplace{"displayInplace"};
// The text as a property, beside the function kSetComment. They are different ways into the
// document, so do not take a write to one for a call of the other.
constexpr DocumentProperty kItemComment{"itemComment"};
constexpr DocumentProperty kItemIsReadOnly{"itemIsReadOnly"};
constexpr DocumentProperty kItemType{"itemType"};
constexpr DocumentProperty kItemUID{"itemUID"};
constexpr DocumentProperty kPixelScaleFactor{"pixelScaleFactor"};
constexpr DocumentProperty kWindowGotFocus{"windowGotFocus"};
constexpr DocumentProperty kWindowTitle{"windowTitle"};
constexpr DocumentFunction kActivateInputFocus{"activateInputFocus"};
constexpr DocumentFunction kSetComment{"setComment"};
constexpr DocumentFunction kSetupInputForEmptyComment{"setupInputForEmptyComment"};
constexpr DocumentFunction kUpdateRibbonUIForSelection{"updateRibbonUIForSelection"};
}
