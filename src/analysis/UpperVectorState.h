#pragma once

// Clears the upper halves of the processor's vector registers (x86 VZEROUPPER; nothing
// elsewhere or without AVX).
//
// Why: some of Qt's AVX2 routines (filling images, blending, starting a GUI application)
// return with the upper halves in use. Until they are cleared, every SSE instruction
// carries a false dependency on them, and the maths library's SSE-encoded entry points
// (atan2, exp, hypot, sin, cos, called for every vertex of the analysis) were measured 3 to 6
// times slower: an analysis in a program that had drawn anything took twice as long
// as in the command-line tool. Called at the start of the analysis's loops; the calls
// they make keep the registers clean, and the cost is one instruction.
void ClearUpperVectorState();
