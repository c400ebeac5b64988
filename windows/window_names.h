#pragma once
// The program's windows by name: the one place each name is written.

namespace names {

inline constexpr char MDIForm2[] = "MDIForm2";
inline constexpr char frmmecenaat1[] = "frmmecenaat1";
inline constexpr char frmSplash[] = "frmSplash";
inline constexpr char frminfo[] = "frminfo";
inline constexpr char frmMemory[] = "frmMemory";
inline constexpr char frmmunten[] = "frmmunten";
inline constexpr char frmbiljet[] = "frmbiljet";

}  // namespace names
