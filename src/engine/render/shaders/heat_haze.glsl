@shader Image FX/Haze Haze
@texture _MainTex white
@texture _MainTex2 white
@float _Affecth 1

@include screen_pass.inc

@fragment
// Red and green say how far away to look. Eight bits cannot hold 0.5, so the step on either side of it is no shift.
void main() {
    vec2 shift = texture(_MainTex2, vUv).rg * 2.0 - 1.0;
    shift = sign(shift) * max(abs(shift) - 1.5 / 255.0, 0.0);
    fragColor = texture(_MainTex, vUv + shift * _Affecth * 0.05);
}
