; The connection rules of the analysis: JUMAN's, then the rules this engine
; adds, written with JUMAN's macros (the build expands this file with the C
; preprocessor).
#include "../juman/JUMAN.connect.c"

; A quotation that ends a sentence and is followed by the next sentence's
; first word with no quoting particle: 「もちろんだ」ケネディは言った.
; Seen through, the closing bracket would join a sentence-final form to a
; noun, which no rule allows; the bracket itself ends the sentence instead.
(((特殊 括弧終))
        (BunsetsuTop)
 30 )

; 等 read など after a predicate, as written text has it: 「マウントする等の」,
; 「電話したり等する」.
((BunsetsuEndSentenceEnd
  (* * * タ系連用タリ形))
        ((助詞 副助詞 * * 等)))
