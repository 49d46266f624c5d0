@shader Hidden/Blit
@texture _MainTex white

@include screen_pass.inc

@fragment
void main() { fragColor = texture(_MainTex, vUv); }
