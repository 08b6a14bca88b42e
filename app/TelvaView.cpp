// The view's life, the framework's view overrides and the selection.
#include "commands/TelvaView.h"

#include <unordered_set>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/SpellerDlg.h"
#include "dialogs/TransformMessages.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaOleObj.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/WindowMapEntries.h"
#include "platform/ui/WindowMessages.h"
#include "platform/win/RegisteredIds.h"
#include "undo/UndoDuplicate.h"

// Gives the class its run-time class record and a CreateObject function, which let a document
// template make the view without naming its type. CreateObject calls the constructor without
// arguments, so CTelvaView must keep one. The base class named here has to agree with the one in
// the message map below, where messages without an entry are passed on.
IMPLEMENT_DYNCREATE(CTelvaView, CScrollView)

// A tool command with the update handler that checks its button; the ids lie apart.
#define ON_TOOL_COMMAND(id)                    \
    ON_COMMAND_RANGE(id, id, OnToolCommand)    \
    ON_UPDATE_COMMAND_UI(id, OnUpdateToolCommand)
#define ON_AUTOSHAPE_COMMAND(id)                    \
    ON_COMMAND_RANGE(id, id, OnAutoShapeCommand)    \
    ON_UPDATE_COMMAND_UI(id, OnUpdateAutoShapeCommand)

BEGIN_MESSAGE_MAP(CTelvaView, CScrollView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_MESSAGE(WM_IME_CHAR, OnImeChar)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_USER, OnRealizePalette)
    ON_REGISTERED_MESSAGE(s_msgPrinterChanged, OnPrinterChanged)
    // Printing runs through the framework's protocol.
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    // 200% to Whole Page have neighbouring ids; 400% and 600% lie elsewhere.
    ON_COMMAND_RANGE(ID_ZOOM_200, ID_ZOOM_WHOLE_PAGE, OnZoom)
    ON_COMMAND_RANGE(ID_ZOOM_400, ID_ZOOM_400, OnZoom)
    ON_COMMAND_RANGE(ID_ZOOM_600, ID_ZOOM_600, OnZoom)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZOOM_200, ID_ZOOM_WHOLE_PAGE, OnUpdateZoom)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_400, OnUpdateZoom)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_600, OnUpdateZoom)
    ON_COMMAND(ID_ZOOM_INTERACTIVE, OnZoomInteractive)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_INTERACTIVE, OnUpdateZoomInteractive)
    ON_COMMAND(ID_TOOL_ZOOM, OnToolZoom)
    ON_UPDATE_COMMAND_UI(ID_TOOL_ZOOM, OnUpdateToolZoom)
    // Tools of the Drawing toolbar, accelerators and menus.
    ON_TOOL_COMMAND(ID_TOOL_SELECT)
    ON_TOOL_COMMAND(ID_TOOL_SHAPE)
    ON_TOOL_COMMAND(ID_TOOL_EDIT_TEXT)
    ON_TOOL_COMMAND(ID_TOOL_TEXT_BLOCK)
    ON_TOOL_COMMAND(ID_TOOL_TEXT_FRAME)
    ON_TOOL_COMMAND(ID_TOOL_LABEL_TEXT_BLOCK)
    ON_TOOL_COMMAND(ID_TOOL_ARTISTIC_TEXT)
    ON_TOOL_COMMAND(ID_TOOL_LINE)
    ON_TOOL_COMMAND(ID_TOOL_RECTANGLE)
    ON_TOOL_COMMAND(ID_TOOL_ELLIPSE)
    ON_TOOL_COMMAND(ID_TOOL_BEZIER)
    ON_TOOL_COMMAND(ID_TOOL_FREEFORM)
    ON_TOOL_COMMAND(ID_TOOL_POLYGON)
    ON_TOOL_COMMAND(ID_TOOL_TABLE)
    ON_TOOL_COMMAND(ID_ROTATE_FREE_ROTATE_SKEW)
    // The Autoshape toolbar, in kind order.
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_RECTANGLE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_ELLIPSE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_PARALLELOGRAM)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_TRAPEZOID)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_DIAMOND)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_ROUNDED_RECTANGLE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_OCTAGON)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_CROSS)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_PLAQUE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_CARD)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_INPUT)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_CUBE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_BALLOON)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_PENTAGON)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_HEXAGON)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_ISOSCELES_TRIANGLE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_RIGHT_TRIANGLE)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_STAR)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_STAR16)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_STAR32)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_RIGHT_ARROW)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_LEFT_ARROW)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_UP_ARROW)
    ON_AUTOSHAPE_COMMAND(ID_AUTOSHAPE_DOWN_ARROW)

    // Selection and handles

    // Transformation and finishing drags

    // Text frame chains
    ON_COMMAND(ID_BREAK_FORWARD_LINK, OnBreakForwardLink)
    ON_COMMAND(ID_PREVIOUS_TEXT_FRAME, OnPreviousTextFrame)
    ON_COMMAND(ID_NEXT_TEXT_FRAME, OnNextTextFrame)
    ON_COMMAND(ID_TOOL_TEXT_FRAME_LINK, OnToolTextFrameLink)
    ON_UPDATE_COMMAND_UI(ID_BREAK_FORWARD_LINK, OnUpdateBreakForwardLink)
    ON_UPDATE_COMMAND_UI(ID_PREVIOUS_TEXT_FRAME, OnUpdatePreviousTextFrame)
    ON_UPDATE_COMMAND_UI(ID_NEXT_TEXT_FRAME, OnUpdateNextTextFrame)
    ON_UPDATE_COMMAND_UI(ID_TOOL_TEXT_FRAME_LINK, OnUpdateToolTextFrameLink)

    // Custom text frames and text wrap
    ON_COMMAND(ID_TEXT_CONVERT_TO_CUSTOM_TEXT_FRAME, OnConvertToCustomFrame)
    ON_UPDATE_COMMAND_UI(ID_TEXT_CONVERT_TO_CUSTOM_TEXT_FRAME, OnUpdateConvertToCustomFrame)
    ON_COMMAND(ID_TEXT_ADD_TEXT, OnAddText)
    ON_UPDATE_COMMAND_UI(ID_TEXT_ADD_TEXT, OnUpdateAddText)
    ON_COMMAND(ID_TEXT_WRAP_TEXT, OnWrapText)
    ON_UPDATE_COMMAND_UI(ID_TEXT_WRAP_TEXT, OnUpdateWrapText)

    // Character effects of the Formatting toolbar and the Text menu
    ON_COMMAND(ID_CHARACTER_BOLD, OnCharacterBold)
    ON_COMMAND(ID_CHARACTER_ITALIC, OnCharacterItalic)
    ON_COMMAND(ID_CHARACTER_UNDERLINE, OnCharacterUnderline)
    ON_UPDATE_COMMAND_UI(ID_CHARACTER_BOLD, OnUpdateCharacterBold)
    ON_UPDATE_COMMAND_UI(ID_CHARACTER_ITALIC, OnUpdateCharacterItalic)
    ON_UPDATE_COMMAND_UI(ID_CHARACTER_UNDERLINE, OnUpdateCharacterUnderline)
    ON_COMMAND(ID_TEXT_SELECT_FONT, OnTextSelectFont)
    ON_UPDATE_COMMAND_UI(ID_TEXT_SELECT_FONT, OnUpdateTextSelectFont)

    // The text format bar's font, size and leading boxes
    ON_MESSAGE(CTelvaView::kGetCharFormatMessage, OnGetCharFormatMsg)
    ON_MESSAGE(CTelvaView::kSetCharFormatMessage, OnSetCharFormatMsg)
    ON_MESSAGE(CTelvaView::kFormatControlFocusMessage, OnFormatControlFocus)
    ON_MESSAGE(CTelvaView::kFormatControlKillFocusMessage, OnFormatControlKillFocus)
    ON_MESSAGE(CTelvaView::kFormatControlDoneMessage, OnFormatControlDone)

    // Text attributes beside the effects and alignments
    ON_COMMAND_RANGE(ID_VERTICAL_ALIGN_TOP, ID_VERTICAL_ALIGN_CENTER, OnVerticalAlign)
    ON_COMMAND_RANGE(ID_VERTICAL_ALIGN_BOTTOM, ID_VERTICAL_ALIGN_BOTTOM, OnVerticalAlign)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VERTICAL_ALIGN_TOP, ID_VERTICAL_ALIGN_CENTER, OnUpdateVerticalAlign)
    ON_UPDATE_COMMAND_UI(ID_VERTICAL_ALIGN_BOTTOM, OnUpdateVerticalAlign)
    ON_COMMAND(ID_TEXT_SHOW_PARAGRAPH_SIGN, OnShowParagraphSign)
    ON_UPDATE_COMMAND_UI(ID_TEXT_SHOW_PARAGRAPH_SIGN, OnUpdateShowParagraphSign)
    ON_COMMAND(ID_ATTRIBUTE_NUMBERED_LISTS, OnNumberedLists)
    ON_COMMAND(ID_ATTRIBUTE_BULLETED_LISTS, OnBulletedLists)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTE_NUMBERED_LISTS, OnUpdateNumberedLists)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTE_BULLETED_LISTS, OnUpdateBulletedLists)
    ON_COMMAND(ID_CHARACTER_COLOR, OnCharacterColor)
    ON_UPDATE_COMMAND_UI(ID_CHARACTER_COLOR, OnUpdateCharacterColor)
    ON_UPDATE_COMMAND_UI(ID_TEXT_DROP_CAP, OnUpdateDropCap)
    ON_COMMAND(ID_ATTRIBUTE_OFFSET, OnTextOffset)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTE_OFFSET, OnUpdateTextOffset)

    // Special characters typed into an edited frame
    ON_COMMAND(ID_INSERT_AUTO_PAGE_NUMBER, OnInsertAutoPageNumber)
    ON_UPDATE_COMMAND_UI(ID_INSERT_AUTO_PAGE_NUMBER, OnUpdateInsertAutoPageNumber)

    // Clipboard and edit commands
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_PASTE_LINK, OnEditPasteLink)
    ON_COMMAND(ID_EDIT_DELETE, OnEditDelete)
    ON_COMMAND(ID_EDIT_SELECT_ALL_OBJECTS, OnEditSelectAll)
    ON_COMMAND(ID_VIEW_GRID_LINES, OnViewGridLines)
    ON_COMMAND(ID_VIEW_SHOW_OBJECTS, OnViewShowObjects)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE_LINK, OnUpdateEditPasteLink)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETE, OnUpdateEditDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL_OBJECTS, OnUpdateEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID_LINES, OnUpdateViewGridLines)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SHOW_OBJECTS, OnUpdateViewShowObjects)
    ON_COMMAND(ID_VIEW_SNAP_TO_GRID, OnViewSnapToGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SNAP_TO_GRID, OnUpdateViewSnapToGrid)
    ON_UPDATE_COMMAND_UI(ID_ITEM_RESET_SIZE, OnUpdateItemResetSize)

    // Embedded and linked files
    ON_COMMAND(ID_OLE_INSERT_NEW, OnInsertObject)
    ON_COMMAND(ID_ITEM_RESET_SIZE, OnItemResetSize)
    ON_COMMAND(ID_OLE_DISPLAY_AS_ICON, OnDisplayAsIcon)
    ON_UPDATE_COMMAND_UI(ID_OLE_DISPLAY_AS_ICON, OnUpdateDisplayAsIcon)
    ON_COMMAND(ID_EDIT_CHANGE_SOURCE, OnEditChangeSource)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CHANGE_SOURCE, OnUpdateEditChangeSource)
    ON_COMMAND(ID_EDIT_PASTE_SPECIAL, OnEditPasteSpecial)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE_SPECIAL, OnUpdateEditPasteSpecial)
    ON_COMMAND(ID_OLE_EDIT_PROPERTIES, OnObjectProperties)
    ON_UPDATE_COMMAND_UI(ID_OLE_EDIT_PROPERTIES, OnUpdateObjectProperties)

    // Drag and drop

    // Mouse tools
    ON_COMMAND(ID_CANCEL_EDIT_CNTR, OnCancelEditCntr)

    // Undo and redo

    // Nudge
    ON_COMMAND_RANGE(ID_NUDGE_LEFT, ID_NUDGE_LEFT, OnNudge)
    ON_COMMAND_RANGE(ID_NUDGE_RIGHT, ID_NUDGE_RIGHT, OnNudge)
    ON_COMMAND_RANGE(ID_NUDGE_TOP, ID_NUDGE_TOP, OnNudge)
    ON_COMMAND_RANGE(ID_NUDGE_BOTTOM, ID_NUDGE_BOTTOM, OnNudge)
    ON_UPDATE_COMMAND_UI(ID_NUDGE_LEFT, OnUpdateNudge)
    ON_UPDATE_COMMAND_UI(ID_NUDGE_RIGHT, OnUpdateNudge)
    ON_UPDATE_COMMAND_UI(ID_NUDGE_TOP, OnUpdateNudge)
    ON_UPDATE_COMMAND_UI(ID_NUDGE_BOTTOM, OnUpdateNudge)

    // Rulers

    // Arrange, align, group, lock and order commands
    ON_COMMAND_RANGE(ID_ORDER_MOVE_FORWARD, ID_ORDER_MOVE_FORWARD, OnOrder)
    ON_UPDATE_COMMAND_UI(ID_ORDER_MOVE_FORWARD, OnUpdateOrder)
    ON_COMMAND_RANGE(ID_ORDER_MOVE_BACKWARD, ID_ORDER_MOVE_BACKWARD, OnOrder)
    ON_UPDATE_COMMAND_UI(ID_ORDER_MOVE_BACKWARD, OnUpdateOrder)
    ON_COMMAND_RANGE(ID_ORDER_MOVE_TO_FRONT, ID_ORDER_MOVE_TO_FRONT, OnOrder)
    ON_UPDATE_COMMAND_UI(ID_ORDER_MOVE_TO_FRONT, OnUpdateOrder)
    ON_COMMAND_RANGE(ID_ORDER_MOVE_TO_BACK, ID_ORDER_MOVE_TO_BACK, OnOrder)
    ON_UPDATE_COMMAND_UI(ID_ORDER_MOVE_TO_BACK, OnUpdateOrder)
    ON_COMMAND(ID_ROTATE_LEFT, OnRotateLeft)
    ON_UPDATE_COMMAND_UI(ID_ROTATE_LEFT, OnUpdateRotate)
    ON_COMMAND(ID_ROTATE_RIGHT, OnRotateRight)
    ON_UPDATE_COMMAND_UI(ID_ROTATE_RIGHT, OnUpdateRotate)
    ON_COMMAND(ID_MIRROR_HORIZONTAL, OnMirrorHorizontal)
    ON_UPDATE_COMMAND_UI(ID_MIRROR_HORIZONTAL, OnUpdateMirror)
    ON_COMMAND(ID_MIRROR_VERTICAL, OnMirrorVertical)
    ON_UPDATE_COMMAND_UI(ID_MIRROR_VERTICAL, OnUpdateMirror)
    ON_COMMAND_RANGE(ID_ALIGN_LEFT, ID_ALIGN_LEFT, OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_LEFT, OnUpdateAlign)
    ON_COMMAND_RANGE(ID_ALIGN_CENTER, ID_ALIGN_CENTER, OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_CENTER, OnUpdateAlign)
    ON_COMMAND_RANGE(ID_ALIGN_RIGHT, ID_ALIGN_RIGHT, OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_RIGHT, OnUpdateAlign)
    ON_COMMAND_RANGE(ID_ALIGN_TOP, ID_ALIGN_TOP, OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_TOP, OnUpdateAlign)
    ON_COMMAND_RANGE(ID_ALIGN_MIDDLE, ID_ALIGN_MIDDLE, OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_MIDDLE, OnUpdateAlign)
    ON_COMMAND_RANGE(ID_ALIGN_BOTTOM, ID_ALIGN_BOTTOM, OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_BOTTOM, OnUpdateAlign)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_VERTICAL_TOP, ID_DISTRIBUTE_VERTICAL_TOP, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_VERTICAL_TOP, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_VERTICAL_CENTER, ID_DISTRIBUTE_VERTICAL_CENTER, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_VERTICAL_CENTER, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_VERTICAL_BOTTOM, ID_DISTRIBUTE_VERTICAL_BOTTOM, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_VERTICAL_BOTTOM, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_VERTICAL_SPACE, ID_DISTRIBUTE_VERTICAL_SPACE, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_VERTICAL_SPACE, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_HORIZONTAL_LEFT, ID_DISTRIBUTE_HORIZONTAL_LEFT, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_HORIZONTAL_LEFT, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_HORIZONTAL_CENTER, ID_DISTRIBUTE_HORIZONTAL_CENTER, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_HORIZONTAL_CENTER, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_HORIZONTAL_RIGHT, ID_DISTRIBUTE_HORIZONTAL_RIGHT, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_HORIZONTAL_RIGHT, OnUpdateDistribute)
    ON_COMMAND_RANGE(ID_DISTRIBUTE_HORIZONTAL_SPACE, ID_DISTRIBUTE_HORIZONTAL_SPACE, OnDistribute)
    ON_UPDATE_COMMAND_UI(ID_DISTRIBUTE_HORIZONTAL_SPACE, OnUpdateDistribute)
    ON_COMMAND(ID_ARRANGE_LOCK_OBJECT, OnArrangeLockObject)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_LOCK_OBJECT, OnUpdateArrangeLockObject)
    ON_COMMAND(ID_ARRANGE_UNLOCK_OBJECT, OnArrangeUnlockObject)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNLOCK_OBJECT, OnUpdateArrangeUnlockObject)
    ON_COMMAND(ID_ARRANGE_UNLOCK_ALL_OBJECTS, OnArrangeUnlockAllObjects)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNLOCK_ALL_OBJECTS, OnUpdateArrangeUnlockAllObjects)
    ON_COMMAND(ID_ARRANGE_GROUP, OnArrangeGroup)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_GROUP, OnUpdateArrangeGroup)
    ON_COMMAND(ID_ARRANGE_UNGROUP, OnArrangeUngroup)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNGROUP, OnUpdateArrangeUngroup)
    ON_COMMAND(ID_ARRANGE_UNGROUP_ALL, OnArrangeUngroupAll)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNGROUP_ALL, OnUpdateArrangeUngroupAll)
    ON_COMMAND(ID_ARRANGE_REGROUP, OnArrangeRegroup)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_REGROUP, OnUpdateArrangeRegroup)
    ON_COMMAND(ID_ARRANGE_COMBINE, OnArrangeCombine)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_COMBINE, OnUpdateArrangeCombine)
    ON_COMMAND(ID_ARRANGE_BREAK_APART, OnArrangeBreakApart)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_BREAK_APART, OnUpdateArrangeBreakApart)
    ON_COMMAND(ID_ARRANGE_INTERSECT, OnArrangeIntersect)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_INTERSECT, OnUpdateBooleanOperation)
    ON_COMMAND(ID_ARRANGE_WELD, OnArrangeWeld)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_WELD, OnUpdateBooleanOperation)
    ON_COMMAND(ID_ARRANGE_TRIM, OnArrangeTrim)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_TRIM, OnUpdateBooleanOperation)
    ON_COMMAND(ID_ARRANGE_CROP, OnArrangeCrop)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_CROP, OnUpdateBooleanOperation)
    ON_COMMAND_RANGE(ID_VIEW_NORMAL, ID_VIEW_NORMAL, OnViewMode)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NORMAL, OnUpdateViewMode)
    ON_COMMAND_RANGE(ID_VIEW_WIREFRAME, ID_VIEW_WIREFRAME, OnViewMode)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WIREFRAME, OnUpdateViewMode)
    ON_COMMAND_RANGE(ID_VIEW_DRAFT, ID_VIEW_DRAFT, OnViewMode)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DRAFT, OnUpdateViewMode)
    ON_COMMAND(ID_VIEW_PAGE_MARGIN, OnViewPageMargin)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PAGE_MARGIN, OnUpdateViewPageMargin)
    ON_COMMAND(ID_VIEW_REFRESH_SCREEN, OnViewRefreshScreen)
    ON_COMMAND(ID_ROTATE_REMOVE_ROTATION, OnRotateRemoveRotation)
    ON_UPDATE_COMMAND_UI(ID_ROTATE_REMOVE_ROTATION, OnUpdateRotateRemoveRotation)

    // Transformation panel
    ON_COMMAND(ID_ARRANGE_TRANSFORMATION, OnArrangeTransformation)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_TRANSFORMATION, OnUpdateArrangeTransformation)
    ON_MESSAGE(WM_TRANSFORM_APPLY, OnTransformApply)
    ON_MESSAGE(WM_TRANSFORM_APPLY_DUPLICATE, OnTransformApplyDuplicate)
    ON_MESSAGE(WM_TRANSFORM_PANEL, OnTransformPanelNotify)

    // Perspective, Envelope and the Envelope roll-up
    ON_COMMAND(ID_EFFECTS_PERSPECTIVE, OnEffectsPerspective)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_PERSPECTIVE, OnUpdateEffectsPerspective)
    ON_COMMAND(ID_EFFECTS_ENVELOPE, OnEffectsEnvelope)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_ENVELOPE, OnUpdateEffectsEnvelope)
    ON_MESSAGE(WM_USER + 51, OnEnvelopeMessage)

    // Curve tools and Convert To Curve
    ON_COMMAND(ID_ARRANGE_CONVERT_TO_CURVE, OnConvertToCurve)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_CONVERT_TO_CURVE, OnUpdateConvertToCurve)

    // Text on a path
    ON_COMMAND(ID_FIT_TEXT_TO_PATH, OnFitTextToPath)
    ON_UPDATE_COMMAND_UI(ID_FIT_TEXT_TO_PATH, OnUpdateFitTextToPath)
    ON_COMMAND(ID_HIDE_SHOW_PATH, OnHideShowPath)
    ON_UPDATE_COMMAND_UI(ID_HIDE_SHOW_PATH, OnUpdateTextPathCommand)
    ON_COMMAND(ID_SEPARATE_TEXT_FROM_PATH, OnSeparateTextFromPath)
    ON_UPDATE_COMMAND_UI(ID_SEPARATE_TEXT_FROM_PATH, OnUpdateTextPathCommand)
    ON_MESSAGE(CTelvaView::kInsertSymbolMessage, OnInsertSymbolChar)
    ON_COMMAND(ID_TEXT_INSERT_SYMBOL, OnTextInsertSymbol)
    ON_UPDATE_COMMAND_UI(ID_TEXT_INSERT_SYMBOL, OnUpdateTextFormat)
    ON_COMMAND(ID_EDIT_INSERT_GRAPHIC_SYMBOL, OnEditInsertGraphicSymbol)
    ON_MESSAGE(CTelvaView::kInsertSymbolShapeMessage, OnInsertSymbolShape)

    // Node editing commands
    ON_COMMAND_RANGE(ID_NODE_CONNECT_TWO_NODES, ID_NODE_BREAK_CURVE, OnNodeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_NODE_CONNECT_TWO_NODES, ID_NODE_BREAK_CURVE, OnUpdateNodeCommand)

    // Contour, shadow and Remove Effects
    ON_COMMAND(ID_EFFECTS_CONTOUR, OnEffectsContour)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_CONTOUR, OnUpdateEffectsContour)
    ON_COMMAND(ID_EFFECTS_SHADOW, OnEffectsShadow)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_SHADOW, OnUpdateEffectsShadow)
    ON_COMMAND(ID_EFFECTS_REMOVE, OnEffectsRemove)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_REMOVE, OnUpdateEffectsRemove)
    ON_MESSAGE(WM_CONTOUR_EFFECT, OnContourMessage)
    ON_MESSAGE(WM_SHADOW_EFFECT, OnShadowMessage)

    // Extrude
    ON_COMMAND(ID_EFFECTS_EXTRUDE, OnEffectsExtrude)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_EXTRUDE, OnUpdateEffectsExtrude)
    ON_MESSAGE(WM_EXTRUDE_EFFECT, OnExtrudeMessage)
    // Blend
    ON_COMMAND(ID_EFFECTS_BLEND, OnEffectsBlend)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_BLEND, OnUpdateEffectsBlend)
    ON_MESSAGE(WM_BLEND_EFFECT, OnBlendMessage)
    // Clips
    ON_COMMAND(ID_EFFECTS_CLIPS, OnEffectsClips)
    ON_UPDATE_COMMAND_UI(ID_EFFECTS_CLIPS, OnUpdateEffectsClips)

    // Auto-shapes

    // Pages and masters
    ON_COMMAND(ID_VIEW_PAPER_COLOR, OnViewPaperColor)
    ON_COMMAND(ID_EDIT_DELETE_ALL, OnEditDeleteAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETE_ALL, OnUpdateEditDeleteAll)
    ON_COMMAND(ID_PAGE_ADD, OnPageAdd)
    ON_UPDATE_COMMAND_UI(ID_PAGE_ADD, OnUpdatePageAdd)
    ON_COMMAND(ID_PAGE_DELETE, OnPageDelete)
    ON_UPDATE_COMMAND_UI(ID_PAGE_DELETE, OnUpdatePageDelete)
    ON_COMMAND(ID_PAGE_INSERT, OnPageInsert)
    ON_UPDATE_COMMAND_UI(ID_PAGE_INSERT, OnUpdatePageInsert)
    ON_COMMAND(ID_PAGE_FIRST, OnPageFirst)
    ON_UPDATE_COMMAND_UI(ID_PAGE_FIRST, OnUpdatePageFirst)
    ON_COMMAND(ID_PAGE_LAST, OnPageLast)
    ON_UPDATE_COMMAND_UI(ID_PAGE_LAST, OnUpdatePageLast)
    ON_COMMAND(ID_PAGE_NEXT, OnPageNext)
    ON_UPDATE_COMMAND_UI(ID_PAGE_NEXT, OnUpdatePageNext)
    ON_COMMAND(ID_PAGE_PREVIOUS, OnPagePrevious)
    ON_UPDATE_COMMAND_UI(ID_PAGE_PREVIOUS, OnUpdatePagePrevious)
    ON_COMMAND(ID_PAGE_GOTO, OnPageGoto)
    ON_UPDATE_COMMAND_UI(ID_PAGE_GOTO, OnUpdatePageGoto)
    ON_COMMAND(ID_PAGES_INSERT_PAGES, OnPagesInsertPages)
    ON_COMMAND(ID_PAGES_DELETE_PAGE, OnPagesDeletePage)
    ON_UPDATE_COMMAND_UI(ID_PAGES_DELETE_PAGE, OnUpdatePagesDeletePage)
    ON_COMMAND(ID_PAGE_NEW_MASTER, OnPageNewMaster)
    ON_COMMAND(ID_PAGE_APPLY_MASTER, OnPageApplyMaster)
    ON_COMMAND(ID_PAGE_NUMBER_SECTION_OPTIONS, OnPageNumberSectionOptions)
    ON_COMMAND(ID_FILE_DOCUMENT_SETUP, OnFileDocumentSetup)
    ON_COMMAND(ID_TOOLS_PAGE_NUMBERS, OnToolsPageNumbers)
    ON_COMMAND(ID_WINDOW_PAGES, OnWindowPages)

    // Options and tool windows
    ON_COMMAND(ID_TOOLS_OPTIONS, OnToolsOptions)
    ON_COMMAND(ID_WINDOW_COLOR_MIXER, OnWindowColorMixer)

    // Pictures, import and raster and text export
    ON_COMMAND(ID_FILE_EXPORT, OnFileExport)
    ON_UPDATE_COMMAND_UI(ID_FILE_EXPORT, OnUpdateFileExport)
    ON_COMMAND(ID_FILE_IMPORT, OnFileImport)
    ON_UPDATE_COMMAND_UI(ID_FILE_IMPORT, OnUpdateFileImport)
    ON_COMMAND(ID_TOOL_INSERT_PICTURE, OnInsertPicture)

    // Text frames' requests
    ON_MESSAGE(CTelvaView::kTextUpdateMessage, OnIdleTextUpdate)
    ON_MESSAGE(CTelvaView::kLinkedFrameEditMessage, OnContinueInNextFrame)

    // Colouring the selection
    ON_MESSAGE(WM_USER + 35, OnPaletteColor)
    ON_MESSAGE(WM_USER + 38, OnFillMessage)
    ON_MESSAGE(WM_USER + 39, OnOutlineMessage)
    ON_COMMAND(ID_FORMAT_FILL, OnFormatFill)
    ON_COMMAND(ID_FORMAT_OUTLINE, OnFormatOutline)
    ON_COMMAND(ID_TOOLS_USER_COLORS, OnToolsUserColors)
    ON_COMMAND(ID_TOOLS_FULL_PALETTE, OnToolsFullPalette)
    ON_COMMAND(ID_TOOLS_ADD_OBJECT_COLOR, OnToolsAddObjectColor)

    // Fill Effects and the quick fill commands
    ON_COMMAND(ID_FILL_EFFECTS, OnFillEffects)
    ON_UPDATE_COMMAND_UI(ID_FILL_EFFECTS, OnUpdateFillEffects)
    ON_COMMAND(ID_FILL_HOLLOW_BRUSH, OnFillHollowBrush)
    ON_COMMAND(ID_FILL_SOLID_BRUSH, OnFillSolidBrush)
    ON_COMMAND(ID_FILL_HATCHED_BRUSH, OnFillHatchedBrush)
    // Change Outline
    ON_COMMAND(ID_OBJECT_CHANGE_OUTLINE, OnObjectChangeOutline)

    // Paragraph formats and styles
    ON_COMMAND_RANGE(ID_TEXT_ALIGNMENT_LEFT, ID_TEXT_ALIGNMENT_JUSTIFY, OnTextAlignment)
    ON_COMMAND_RANGE(ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES, ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES, OnTextAlignment)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TEXT_ALIGNMENT_LEFT, ID_TEXT_ALIGNMENT_JUSTIFY, OnUpdateTextAlignment)
    ON_UPDATE_COMMAND_UI(ID_TEXT_ALIGNMENT_JUSTIFY_ALL_LINES, OnUpdateTextAlignment)
    ON_COMMAND(ID_ATTRIBUTE_ENLARGING_INDENT, OnEnlargingIndent)
    ON_COMMAND(ID_ATTRIBUTE_REDUCING_INDENT, OnReducingIndent)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTE_ENLARGING_INDENT, OnUpdateIndent)
    ON_UPDATE_COMMAND_UI(ID_ATTRIBUTE_REDUCING_INDENT, OnUpdateIndent)
    ON_MESSAGE(CTelvaView::kApplyParaStyleMessage, OnApplyParaStyle)
    ON_MESSAGE(CTelvaView::kQueryParaStyleMessage, OnQueryParaStyle)

    // Paragraph, list and style dialogs
    ON_COMMAND(ID_TEXT_PARAGRAPH, OnTextParagraph)
    ON_UPDATE_COMMAND_UI(ID_TEXT_PARAGRAPH, OnUpdateTextParagraph)
    ON_COMMAND(ID_TEXT_BULLETS, OnTextBullets)
    ON_UPDATE_COMMAND_UI(ID_TEXT_BULLETS, OnUpdateTextListDialog)
    ON_COMMAND(ID_TEXT_NUMBERING, OnTextNumbering)
    ON_UPDATE_COMMAND_UI(ID_TEXT_NUMBERING, OnUpdateTextListDialog)
    ON_COMMAND(ID_WINDOW_PARAGRAPH_STYLE, OnWindowParagraphStyle)

    // Vector export

    // The Table menu
    ON_COMMAND(ID_TABLE_INSERT_ROWS_ABOVE, OnTableInsertRowsAbove)
    ON_UPDATE_COMMAND_UI(ID_TABLE_INSERT_ROWS_ABOVE, OnUpdateTableInsertRows)
    ON_COMMAND(ID_TABLE_INSERT_ROWS_BELOW, OnTableInsertRowsBelow)
    ON_UPDATE_COMMAND_UI(ID_TABLE_INSERT_ROWS_BELOW, OnUpdateTableInsertRows)
    ON_COMMAND(ID_TABLE_INSERT_COLUMNS_LEFT, OnTableInsertColumnsLeft)
    ON_UPDATE_COMMAND_UI(ID_TABLE_INSERT_COLUMNS_LEFT, OnUpdateTableInsertColumns)
    ON_COMMAND(ID_TABLE_INSERT_COLUMNS_RIGHT, OnTableInsertColumnsRight)
    ON_UPDATE_COMMAND_UI(ID_TABLE_INSERT_COLUMNS_RIGHT, OnUpdateTableInsertColumns)
    ON_COMMAND(ID_TABLE_DELETE_ROWS, OnTableDeleteRows)
    ON_UPDATE_COMMAND_UI(ID_TABLE_DELETE_ROWS, OnUpdateTableDeleteRows)
    ON_COMMAND(ID_TABLE_DELETE_COLUMNS, OnTableDeleteColumns)
    ON_UPDATE_COMMAND_UI(ID_TABLE_DELETE_COLUMNS, OnUpdateTableDeleteColumns)
    ON_COMMAND(ID_TABLE_SELECT_ROW, OnTableSelectRow)
    ON_UPDATE_COMMAND_UI(ID_TABLE_SELECT_ROW, OnUpdateTableSelectRow)
    ON_COMMAND(ID_TABLE_SELECT_COLUMN, OnTableSelectColumn)
    ON_UPDATE_COMMAND_UI(ID_TABLE_SELECT_COLUMN, OnUpdateTableSelectColumn)
    ON_COMMAND(ID_TABLE_SELECT_TABLE, OnTableSelectTable)
    ON_UPDATE_COMMAND_UI(ID_TABLE_SELECT_TABLE, OnUpdateTableSelectTable)
    ON_COMMAND(ID_TABLE_FORMAT_TABLE, OnTableFormatTable)
    ON_UPDATE_COMMAND_UI(ID_TABLE_FORMAT_TABLE, OnUpdateTableFormatTable)

    // Spelling
    ON_COMMAND(ID_TOOLS_SP_CHECK_OBJECT, OnToolsSpCheckObject)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_SP_CHECK_OBJECT, OnUpdateToolsSpCheckObject)
    ON_MESSAGE(WM_SPELLER_COMMAND, OnSpellerMessage)

    // Find and Replace, Word Count
    ON_COMMAND(ID_EDIT_FIND, OnEditFind)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateEditFind)
    ON_COMMAND(ID_EDIT_REPLACE, OnEditReplace)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REPLACE, OnUpdateEditReplace)
    ON_REGISTERED_MESSAGE(s_msgFindReplace, OnFindReplaceCmd)
    ON_COMMAND(ID_TOOLS_WORD_COUNT, OnToolsWordCount)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_WORD_COUNT, OnUpdateToolsWordCount)
END_MESSAGE_MAP()

UINT CTelvaView::s_cfQuillomarkObject = RegisterClipboardFormat("Quillomark Object");
// Windows hands out the same id to every program that registers the same name, so these strings
// are a contract between running copies: a renamed format can no longer be pasted into a program
// that still uses the old name. The result is 0 when registration fails.
UINT CTelvaView::s_cfTextObject = RegisterClipboardFormat("Text Object");
UINT CTelvaView::s_cfArtisticTextObject = RegisterClipboardFormat("Artistic Text Object");
UINT CTelvaView::s_cfTableObject = RegisterClipboardFormat("Table Object");
// The common Find and Replace dialogs report to their owner with a message registered under this
// very string, so the text can't be changed. The id is known only at run time, which is why the
// message map uses ON_REGISTERED_MESSAGE for it; that entry keeps the variable's address and reads
// the id when a message arrives.
UINT CTelvaView::s_msgFindReplace = RegisterWindowMessage("commdlg_FindReplace");

namespace {

// Side of the square scroll area, used as both width and height by OnInitialUpdate.
constexpr int kPasteboardExtent = 57600;
// This and the next two values are passed by the view to its own OnUpdate as lHint, so they must
// agree with the ViewUpdateHint values tested there. A number without a case ends in the default
// branch, and then nothing is redrawn.
constexpr int kSelectionList = 2;
constexpr int kSelectionRect = 3;
constexpr int kLockedRect = 7;
// Tested against m_nSelectionKind, which AppendToSelection takes from GetObjectKind, so it has to
// follow the numbering used there.
constexpr int kFrameKind = 2;

// Runs the action on each object from head to tail. The cast is unchecked, so the list may hold
// nothing but CTelvaObj pointers; an empty list gives a null head position and no calls.
template <typename Action>
void ForEachObject(const CObList& list, Action action)
{
    // GetNext moves pos on before the action runs, so the action may take the object it was given
    // out of this same list. Removing the following object instead would leave pos pointing at a
    // freed node.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        action(static_cast<CTelvaObj*>(list.GetNext(pos)));
}

}  // namespace

CTelvaView::CTelvaView()
{
    // The static initialisers have normally filled the ids by now. A zero means that registration
    // failed then, so it is tried once more for each view made.
    if (!s_cfQuillomarkObject)
        s_cfQuillomarkObject = RegisterClipboardFormat("Quillomark Object");
    if (!s_cfTextObject)
        s_cfTextObject = RegisterClipboardFormat("Text Object");
    // Pens need no window or device context, so they can be made before the view's window exists.
    CreatePens();
    // CScrollView reads this flag: when the scroll area is smaller than the window, the contents
    // are centred instead of being placed at the top left.
    m_bCenter = TRUE;
}

// Builds the tracking pens from one table, so a style or colour is changed in a single place. It
// may be called again at a later time, because each old pen is released before its successor is
// made.
void CTelvaView::CreatePens()
{
    struct TrackPen {
        CPen* pen;
        int style;
        COLORREF colour;
    };
    // GDI draws the dotted and dashed styles only with pens one device pixel wide; a thicker pen
    // made this way comes out solid. The width of 0 used below keeps both styles working.
    const TrackPen pens[] = {{&m_penSelectTrack, PS_DOT, RGB(0, 0, 255)},
                            {&m_penSolidBlue, PS_SOLID, RGB(0, 0, 255)},
                            {&m_penRotateCenter, PS_DASH, RGB(255, 0, 255)},
                            {&m_penCreateTrack, PS_SOLID, RGB(0, 0, 0)}};
    for (const TrackPen& entry : pens) {
        // CreatePen attaches a new handle to the CPen, which must be empty at that moment. On the
        // first call there is no handle and DeleteObject merely returns FALSE; on later calls it
        // frees the old pen, which would otherwise leak.
        entry.pen->DeleteObject();
        // Width 0 means one pixel whatever the mapping mode, so tracking lines stay thin at every
        // zoom.
        entry.pen->CreatePen(entry.style, 0, entry.colour);
    }
}

// The framework deletes a view after its window has gone, so for a view that had one, OnDestroy
// has already run and m_hWnd is no longer usable here. Work that needs the window handle belongs
// in OnDestroy.
CTelvaView::~CTelvaView()
{
    // Tool interactions are ended first, while the device contexts, the reflow list and the
    // pending objects released below still exist.
    EndToolInteractions();
    ReleaseTrackDC();
    SetMeasureDC(0);
    ClearReflowList();
    // The view owns these three objects. Each pointer may be null, since deleting a null pointer
    // does nothing, but nobody else may delete what they point to.
    delete m_pFillSheet;
    delete m_pPendingObject;
    delete m_pPendingText;
}

CTelvaDoc* CTelvaView::GetDocument() const
{
    // The type is tested before the cast, so the caller gets null both when no document is
    // attached and when it is of another class. That is why OnUpdate and SelectInRect test the
    // result before they ask for the visible objects.
    return m_pDocument && m_pDocument->IsKindOf(RUNTIME_CLASS(CTelvaDoc)) ? static_cast<CTelvaDoc*>(m_pDocument)
                                                                         : nullptr;
}

// ---- The framework's view ---------------------------------------------------------------------

BOOL CTelvaView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Double clicks, and no class cursor or background: the view sets its cursors and paints
    // all of itself.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxWnd";
    // TRUE lets the creation of the window go on; FALSE would cancel it. A class name already set
    // by the caller is kept, as the default is filled in only for a null one.
    return TRUE;
}

// Sets up what depends on the window handle. OnDestroy takes the same things down again, so a
// registration added here needs its counterpart there.
int CTelvaView::OnCreate(LPCREATESTRUCT lpcs)
{
    // The base class goes first, and -1 is passed on so that Windows abandons the creation.
    // Nothing has been registered at that point, so nothing has to be undone.
    if (CScrollView::OnCreate(lpcs) == -1)
        return -1;
    // Puts this window on the application's list for printer changes. The application object can
    // be absent, in which case the view simply isn't listed.
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->AddPrinterChangeWindow(m_hWnd);
    RegisterDropTarget();
    return 0;
}

// Undoes OnCreate while m_hWnd is still valid, because the handle is the key by which the view is
// taken off the printer list. The base class comes last, after the view's own panel and Find
// dialog have been dealt with.
void CTelvaView::OnDestroy()
{
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->RemovePrinterChangeWindow(m_hWnd);
    RevokeDropTarget();
    ReleasePagesPanel();
    CloseOwnFindDialog();
    CScrollView::OnDestroy();
}

void CTelvaView::OnInitialUpdate()
{
    // The base call comes first because it sends the view its initial OnUpdate; the scroll sizes
    // are set afterwards.
    CScrollView::OnInitialUpdate();
    const int extent = kPasteboardExtent;   // the application's pasteboard margin is 0 by 0
    // Both directions get the same extent, so the scroll area is 57600 by 57600 whatever the size
    // of the page.
    SetDocScrollSizes(extent, extent);
}

// Called for the view that gains activation and for the one that loses it, and also when the frame
// is activated without a change of view. The parts below therefore test separately for a real
// change, for activation, and for which view is meant.
void CTelvaView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // Palette and handles are refreshed only when the state really changes, so a repeated
    // activation of the active view doesn't make the selection flicker.
    if (bActivate != m_bActive) {
        // The WM_USER handler is called directly, with the view's own window as its argument,
        // instead of waiting for a message to arrive.
        if (bActivate)
            OnRealizePalette(reinterpret_cast<WPARAM>(m_hWnd), 0);
        // The selection is drawn with handles only in the active view.
        if (!m_selection.IsEmpty())
            OnUpdate(nullptr, kSelectionList, nullptr);
        m_bActive = bActivate;
    }
    // This stands outside the test for a change, so the rulers are brought up to date on each
    // activation, including one that finds the view already active.
    if (bActivate)
        UpdateRulers();
    auto* pFrame = CMainFrame::GetProgramFrame();
    // The cast gives null when no view is being activated or when it is a view of another class;
    // the panels then keep what they show. During a deactivation this is the other view, so the
    // panels already receive the document that is about to become current.
    auto* pView = dynamic_cast<CTelvaView*>(pActivateView);
    if (pView && pFrame)
        pFrame->UpdateDocumentPanels(pView->GetDocument());
    // The status bar is shared by every document window: the page and the selection it shows
    // are the activated view's, not those of the window active before.
    if (bActivate && pView == this) {
        UpdateStatusPane(1);
        UpdateStatusPane(3);
    }
}

// Turns a hint into invalidation of the smallest part that it names. The hint number decides what
// pHint is cast to, without a check, so sender and case must agree on the type. The sender is
// ignored, and the view calls this itself with a null sender when its own selection changes.
void CTelvaView::OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* pHint)
{
    switch (lHint) {
    case ViewUpdateHint::kRedrawAll:
        // Here pHint isn't looked at.
        InvalidateAll(TRUE);
        break;
    case ViewUpdateHint::kObject:
        // This case needs an object in pHint; unlike the list cases, it has no meaning for null.
        InvalidateObject(static_cast<CTelvaObj*>(pHint));
        break;
    case ViewUpdateHint::kObjectList:
        // A null hint stands for the view's own selection, so a caller inside the view needn't
        // pass its list.
        ForEachObject(pHint ? *static_cast<CObList*>(pHint) : m_selection,
                      [this](CTelvaObj* pObj) { InvalidateObject(pObj); });
        break;
    case ViewUpdateHint::kSelection:
        InvalidateSelection();
        break;
    case ViewUpdateHint::kDeselectList:
        // A list that is the view's own selection is left alone, since taking its members out of
        // the selection would empty the very list being walked. A null hint isn't equal to the
        // selection either: the selection is then invalidated, but nothing is deselected.
        if (pHint != &m_selection) {
            // The area is marked while the objects are still selected, so that handles about to
            // disappear are painted over.
            InvalidateSelection();
            if (pHint)
                ForEachObject(*static_cast<CObList*>(pHint), [this](CTelvaObj* pObj) { Deselect(pObj); });
        }
        break;
    case ViewUpdateHint::kEmbeddedObjects: {
        CTelvaDoc* pDoc = GetDocument();
        // Starts empty and stays so without a document, in which case the walk below does nothing.
        CObList shown;
        if (pDoc)
            pDoc->GetVisibleObjects(shown);
        // Of the visible objects only embedded ones are redrawn. IsKindOf also accepts classes
        // derived from CTelvaOleObj.
        ForEachObject(shown, [this](CTelvaObj* pObj) {
            if (pObj->IsKindOf(RUNTIME_CLASS(CTelvaOleObj)))
                InvalidateObject(pObj);
        });
        break;
    }
    case ViewUpdateHint::kStoredSelection:
        InvalidateStoredSelection();
        break;
    case ViewUpdateHint::kLockedObjects:
        // The rectangle has a meaning only while something is in the locked list; with an empty
        // list it may still hold the place of an earlier locked selection.
        if (!m_lockedList.IsEmpty())
            InvalidateTrackerRect(m_rcLocked);
        break;
    case ViewUpdateHint::kClearSelection:
        // Marks the old selection before both lists are emptied. The stored kind isn't reset,
        // which does no harm to a later AppendToSelection: it finds an empty list and takes the
        // kind from the new object.
        InvalidateSelection();
        m_selection.RemoveAll();
        m_lockedList.RemoveAll();
        break;
    default:
        break;
    }
}

// ---- Selection --------------------------------------------------------------------------------

BOOL CTelvaView::IsSelected(const CObject* pObj) const
{
    // A CTelvaItem is never in the selection itself; the drawn object that represents it is, so
    // the question is passed on to that object. An item without one counts as not selected, as
    // does a null argument.
    if (pObj && pObj->IsKindOf(RUNTIME_CLASS(CTelvaItem)))
        pObj = static_cast<const CTelvaItem*>(pObj)->m_pDrawObject;
    // Find takes a non-const pointer but only compares addresses, which makes the cast harmless.
    // The search is linear, so SelectInRect uses a set instead of calling this for each object.
    return pObj && m_selection.Find(const_cast<CObject*>(pObj)) != nullptr;
}

// The common tail of Select and SelectQuiet: adds the object and keeps kind and rectangle in step
// with the list. The object must not be null or already selected; both callers test this first.
// Nothing is redrawn here.
void CTelvaView::AppendToSelection(CTelvaObj* pObj)
{
    // Read before the object is added, since afterwards the list can't be empty.
    const BOOL bWasEmpty = m_selection.IsEmpty();
    m_selection.AddTail(pObj);
    const int kind = pObj->GetObjectKind();
    // The first object sets the kind, and further objects of that kind leave it as it is. Only a
    // different kind calls for a look at the whole list: after kinds 2 and 2 the value is still 2,
    // and adding an object of kind 5 makes GetSelectionKind work it out anew.
    if (bWasEmpty)
        m_nSelectionKind = kind;
    else if (kind != m_nSelectionKind)
        m_nSelectionKind = GetSelectionKind();
    // Worked out from the list after the addition, so it takes in the new object.
    m_rcSelection = GetSelectionRect();
}

// Selects with redraw and notification. With bAdd false the object replaces the selection, so a
// null object with bAdd false clears everything, as SelectInRect does at its start. With bAdd
// true, a null or already selected object changes nothing.
void CTelvaView::Select(CTelvaObj* pObj, BOOL bAdd)
{
    if (!bAdd) {
        // The redraw has to be asked for before RemoveAll, while the list still tells which
        // objects carry handles.
        OnUpdate(nullptr, kSelectionList, nullptr);
        m_selection.RemoveAll();
        // Paints the marked area at once, so the old handles leave the screen before the new
        // object is added rather than in one later paint together with it.
        UpdateWindow();
    }
    // After a clearing this test fails only for null, because the list is empty; it guards against
    // duplicates when adding.
    if (!pObj || IsSelected(pObj))
        return;
    AppendToSelection(pObj);
    // A lone object of this kind is redrawn through the object list hint, and any other selection
    // through the hint for its rectangle. Both are sent after AppendToSelection, so list, kind and
    // rectangle already describe the new state.
    if (m_nSelectionKind == kFrameKind && m_selection.GetCount() == 1)
        OnUpdate(nullptr, kSelectionList, nullptr);
    else
        OnUpdate(nullptr, kSelectionRect, nullptr);
    // Sent from the second object on; selecting a single object gives no notice from here.
    if (m_selection.GetCount() > 1)
        NotifySelectionSelected();
}

// Makes the same change to the list as Select, but without invalidating, painting or notifying.
// The caller has to see to the screen, which suits code that selects several objects and redraws
// once at the end.
void CTelvaView::SelectQuiet(CTelvaObj* pObj, BOOL bAdd)
{
    if (!bAdd)
        m_selection.RemoveAll();
    if (!pObj || IsSelected(pObj))
        return;
    AppendToSelection(pObj);
}

// Keeps locked objects in a list of their own. The two lists are not filled together: replacing
// clears the ordinary selection, and adding is refused while there is one. An object that isn't
// locked, or a null one, leaves both lists untouched.
void CTelvaView::AddLockedSelection(CTelvaObj* pObj, BOOL bAdd)
{
    if (!pObj || !pObj->m_bLocked)
        return;
    if (!bAdd) {
        if (!m_selection.IsEmpty()) {
            // The old selection is marked before it is dropped and then painted at once by
            // UpdateWindow, so its handles are gone before the locked object is marked.
            InvalidateStoredSelection();
            m_selection.RemoveAll();
            UpdateWindow();
        }
        if (!m_lockedList.IsEmpty()) {
            // Sent while m_rcLocked still describes the old locked objects; the new rectangle is
            // worked out only further down.
            OnUpdate(nullptr, kLockedRect, nullptr);
            m_lockedList.RemoveAll();
        }
    } else if (!m_selection.IsEmpty()) {
        // Locked objects can't join an ordinary selection, so the request is dropped without a
        // change.
        return;
    }
    // The order matters: the rectangle is taken from the list after the addition, and the update
    // comes last so that it finds both the new list and the new rectangle.
    m_lockedList.AddTail(pObj);
    m_rcLocked = GetLockedRect();
    OnUpdate(nullptr, kLockedRect, nullptr);
}

// Selects by a band given in client coordinates. Unlocked objects take precedence: a band over
// three unlocked and two locked objects selects the three, while one over the two locked objects
// alone fills the locked list. The rectangle is passed by value, so the changes made to it don't
// reach the caller.
void CTelvaView::SelectInRect(CRect rect, BOOL bAdd)
{
    if (!bAdd)
        Select(nullptr, FALSE);
    // A band dragged up or to the left has its corners swapped. From (120, 80) to (40, 20) it
    // becomes left 40, top 20, right 120, bottom 80, which the conversion and the inside tests can
    // work with.
    rect.NormalizeRect();
    // The objects are tested in document coordinates, so the band is converted once here instead
    // of each object being converted to the screen.
    ClientToDocRect(rect);
    CObList shown;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetVisibleObjects(shown);
    // What is selected already stays there once; a set keeps that test cheap for a band over
    // thousands of objects.
    std::unordered_set<const CObject*> selected;
    // Seeds the set with what was selected before. After a clearing at the top it starts empty;
    // when adding, it holds the earlier selection.
    ForEachObject(m_selection, [&](CTelvaObj* pObj) { selected.insert(pObj); });
    ForEachObject(shown, [&](CTelvaObj* pObj) {
        // The insertion stands last in the condition, so only unlocked objects inside the band
        // enter the set. Its second member is true just for an object not seen before, which keeps
        // an earlier selected one from being added again.
        if (!pObj->m_bLocked && pObj->IsInside(rect) && selected.insert(pObj).second)
            m_selection.AddTail(pObj);
    });
    // The objects were added directly and not through AppendToSelection, so the kind is worked out
    // once for the whole list instead of at each addition.
    m_nSelectionKind = GetSelectionKind();
    // Emptied before the test below, so an ordinary selection never leaves locked objects from an
    // earlier band behind.
    m_lockedList.RemoveAll();
    // An earlier selection counts here too: when adding to one, a band that touches only locked
    // objects leaves the locked list empty, in line with the refusal in AddLockedSelection.
    if (!m_selection.IsEmpty())
        return;
    // The same visible objects are walked again, this time for the locked ones. No set is needed
    // because the locked list was emptied just above.
    ForEachObject(shown, [&](CTelvaObj* pObj) {
        if (pObj->m_bLocked && pObj->IsInside(rect))
            m_lockedList.AddTail(pObj);
    });
    // With no locked object in the band the rectangle keeps its former value, which isn't used
    // while the list is empty.
    if (!m_lockedList.IsEmpty())
        m_rcLocked = GetLockedRect();
}

// Adds an object to the selection and redraws just the objects whose look changes. The second
// argument has no effect. A null object is ignored.
void CTelvaView::AddOleSelection(CTelvaObj* pObj, BOOL /*bKeepActive*/)
{
    if (!pObj)
        return;
    if (m_selection.IsEmpty()) {
        m_selection.AddTail(pObj);
        InvalidateObject(pObj);
        return;
    }
    // Selecting the sole selected object again changes nothing, so even the redraw is left out.
    if (m_selection.GetCount() == 1 && m_selection.GetHead() == pObj)
        return;
    // No item is ever in-place active here, so none has to be closed first.
    if (m_selection.GetCount() == 1)
        static_cast<CTelvaObj*>(m_selection.GetHead())->Invalidate();
    // The new object goes to the tail, so the one selected first stays at the head, where code
    // that wants the first object finds it.
    m_selection.AddTail(pObj);
    static_cast<CTelvaObj*>(m_selection.GetTail())->Invalidate();
}

// Takes the object out of the list and does nothing else: no redraw, and kind and rectangle keep
// their values. OnUpdate relies on this when it removes a whole list of objects, having
// invalidated the selection beforehand. An object that isn't selected is ignored.
void CTelvaView::Deselect(CTelvaObj* pObj)
{
    if (POSITION pos = m_selection.Find(pObj))
        m_selection.RemoveAt(pos);
}

// The variant for a single object that also redraws it. An object that isn't selected causes no
// redraw.
void CTelvaView::DeselectAndInvalidate(CTelvaObj* pObj)
{
    POSITION pos = m_selection.Find(pObj);
    if (!pos)
        return;
    // Marked before the removal, while the object still counts as selected in this view.
    InvalidateObject(pObj);
    m_selection.RemoveAt(pos);
}

// True only if the text tool is current, exactly one object is selected and that object is being
// edited in this very view; the same object may be shown in another view without being edited
// there. The count is tested before GetHead, which needs a list that isn't empty. The undo
// services ask this before they call PrepareFirstSelected.
BOOL CTelvaView::IsTextEditing()
{
    return GetCurrentTool() == kEditTextTool && m_selection.GetCount() == 1 &&
           static_cast<CTelvaObj*>(m_selection.GetHead())->IsEditingText(this);
}

// Clones each selected object, records the step for undo and leaves the copies selected in place
// of the originals. The copies are made in selection order, so the first copy belongs to the first
// source.
void CTelvaView::DuplicateSelection()
{
    CTelvaDoc* pDoc = GetDocument();
    CObList copies;
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        copies.AddTail(static_cast<CTelvaObj*>(m_selection.GetNext(pos))->CloneInto(pDoc));
    // Both are filled in by reference in GetCurrentPagePos, and tell the record which page,
    // ordinary or master, the step belongs to.
    int nPage = 0;
    int bMaster = 0;
    pDoc->GetCurrentPagePos(nPage, bMaster);
    // Must be made before the selection is replaced, because it is given m_selection as it stands,
    // with the originals still in it. The current tool goes along with the page.
    auto* pRecord = new CUndoDuplicate(nPage, bMaster, GetCurrentTool(), &m_selection);
    // AddTail with a list appends its members and not the list itself, so the record has its own
    // lists of pointers. Those stay intact when m_selection is emptied below and when the local
    // list of copies goes out of scope.
    pRecord->m_sources.AddTail(&m_selection);
    pRecord->m_copies.AddTail(&copies);
    // The record is handed to the stack with both lists complete, and isn't deleted here.
    pDoc->GetUndoStack().Push(pRecord);
    // Empties the list without touching the objects: the originals stay where they are and are
    // merely no longer selected.
    m_selection.RemoveAll();
    m_selection.AddTail(&copies);
    // The copies were added directly, without AppendToSelection, so the rectangle has to be
    // brought up to date here. The kind is left as it was, since each source has been replaced by
    // its own copy.
    m_rcSelection = GetSelectionRect();
}
