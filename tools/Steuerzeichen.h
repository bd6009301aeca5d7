#pragma once
// The control characters that frame what the serial service windows send
// and receive.
namespace steuerzeichen {
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char LF = 0x0A;
} // namespace steuerzeichen
