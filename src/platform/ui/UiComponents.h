// Registers the interface components with the template library, so window templates
// (assets/templates/ui/Win_*.json) can carry them. Called once at start-up. Colours are sRGB
// 0..1, sizes and positions canvas units (the 720 x 1280 reference), y up. Forms (every field
// optional; the defaults are the values shown unless said otherwise):
//   {"type": "Canvas", "layer": "Normal|Modal|Tips|System", "sortingOrder": 0,
//    "renderMode": "screen|world", "referenceResolution": [720, 1280], "match": 0,
//    "worldSize": [200, 100], "worldScale": 0.01, "faceCamera": true}
//   {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
//    "anchor": [x, y] (sets both), "stretch": false (anchors 0..1, size delta 0),
//    "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}
//   {"type": "Image", "color": [1, 1, 1, 1], "sprite": "icons/coin" (none),
//    "imageType": "simple|sliced|filled", "fillMethod": "horizontal|vertical|radial",
//    "fillOrigin": "left|right|bottom|top" (radial: top), "fillAmount": 1, "fillClockwise": true,
//    "cornerRadius": 0, "sliceBorder": [l, b, r, t] (sprite pixels), "sliceScale": 1,
//    "preserveAspect": false, "raycastTarget": true,
//    "shadow": {"color": [0, 0, 0, 0.3], "offset": [0, -6], "softness": 12} (none)}
//   {"type": "Text", "text": "", "fontSize": 32, "color": [1, 1, 1, 1],
//    "align": "left|center|right" (center), "verticalAlign": "top|middle|bottom" (middle),
//    "bold": false, "lineSpacing": 1, "richText": true, "wrap": true, "raycastTarget": false,
//    "outline": {"color": [0, 0, 0, 0.8], "width": 0.15} (none),
//    "shadow": {"color": [0, 0, 0, 0.5], "offset": [0, -3]} (none)}
//   {"type": "Button", "interactable": true, "normalColor": [1, 1, 1, 1],
//    "pressedColor": [0.78, 0.78, 0.78, 1], "disabledColor": [0.62, 0.62, 0.62, 0.75],
//    "pressedScale": 1}
//   {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": true, "interactable": true}
//   {"type": "Animator", "defaultClip": "" (none), "clips": ["RED", "Close", {"name": "Pop",
//    "duration": 0.3, "loop": false, "position": [[t, [x, y]], ...], "scale": [[t, [x, y]], ...],
//    "alpha": [[t, a], ...], "color": [[t, [r, g, b, weight]], ...]}]}  (names: built-in clips)
//   {"type": "EventSystem"}
#pragma once

namespace gf {

void RegisterUiComponents();

}  // namespace gf
